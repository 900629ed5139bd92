// Fuzzed bytes into the JSON reader of import files, compared with nlohmann's parser: the reader must take
// exactly the texts that nlohmann takes, hand over the same values, and never crash, whatever the blocks
// that the bytes come in. The first byte of an input picks the size of the blocks.
#include "cli/JsonEventReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Json = nlohmann::json;

// The values of the events, built as nlohmann builds them. A number that nlohmann cannot hold (1e400),
// which the reader takes, ends the comparison.
class ValueBuilder final : public ae::JsonEvents {
public:
    Json document;
    bool beyondNlohmann = false;

    bool null() override { return place(nullptr); }
    bool boolean(bool value) override { return place(value); }
    bool number(std::string_view written) override {
        Json value = Json::parse(written, nullptr, false);
        if (value.is_discarded() || (value.is_number_float() && !std::isfinite(value.get<double>()))) {
            beyondNlohmann = true;
            return false;
        }
        return place(std::move(value));
    }
    bool string(std::string& value) override { return place(value); }
    bool key(std::string& key) override {
        key_ = key;
        return true;
    }
    bool startObject() override { return open(Json::object()); }
    bool startArray() override { return open(Json::array()); }
    bool endObject() override { return close(); }
    bool endArray() override { return close(); }

private:
    Json* slot() {
        if (open_.empty()) {
            return &document;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(nullptr);
            return &container.back();
        }
        return &container[key_];
    }
    bool place(Json value) {
        *slot() = std::move(value);
        return true;
    }
    bool open(Json container) {
        Json* value = slot();
        *value = std::move(container);
        open_.push_back(value);
        return open_.size() < 64; // deeper documents are not compared: nlohmann recurses
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    std::string key_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t blockSize = data[0] % 17 == 0 ? size : data[0] % 17;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.find('\0') != std::string_view::npos) {
        return 0; // nlohmann takes a NUL byte for the end of the text
    }
    std::size_t at = 0;
    ae::JsonEventReader reader(
        [&]() -> ae::Result<ae::ByteView> {
            const std::size_t length = std::min(blockSize, text.size() - at);
            const ae::ByteView block(data + 1 + at, length);
            at += length;
            return block;
        },
        {64, 32});
    ValueBuilder built;
    const ae::JsonEventReader::Stop stop = reader.read(built);
    if (built.beyondNlohmann || stop == ae::JsonEventReader::Stop::TextTooLong ||
        stop == ae::JsonEventReader::Stop::NumberTooLong || stop == ae::JsonEventReader::Stop::Refused) {
        return 0;
    }
    Json theirs;
    bool theyTake = true;
    try {
        theirs = Json::parse(text);
    } catch (const Json::out_of_range&) {
        return 0; // a number that nlohmann cannot hold
    } catch (const Json::exception&) {
        theyTake = false;
    }
    const bool weTake = stop == ae::JsonEventReader::Stop::Done;
    if (weTake != theyTake || (weTake && built.document != theirs)) {
        __builtin_trap();
    }
    return 0;
}
