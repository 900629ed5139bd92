// Fuzzed bytes through the input that import files are parsed over, compared with nlohmann's parser on the
// bytes themselves: within the input's limits, the parser must take exactly the texts that it takes on the
// bytes, give the same values (each number as the text wrote it), and, for a text it refuses, stop at the
// same byte; and nothing may crash, whatever the blocks that the bytes come in. The first byte of an input
// picks the size of the blocks.
#include "cli/BoundedJsonInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Json = nlohmann::json;

// The document that the parser's events build, as nlohmann builds it, but with each number that has a
// fraction or an exponent read from the input's text of it. A number that no double holds (1e400), which
// the input lets through, ends the comparison.
class ValueBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit ValueBuilder(ae::BoundedJsonInput& input) : input_(input) {}

    Json document;
    bool beyondNlohmann = false;
    std::size_t errorPosition = 0;

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(number_integer_t value) { return place(value); }
    bool number_unsigned(number_unsigned_t value) { return place(value); }
    bool number_float(number_float_t, const string_t& asRead) {
        Json value = Json::parse(input_.writtenNumber(asRead), nullptr, false);
        if (value.is_discarded()) {
            beyondNlohmann = true;
            return false;
        }
        return place(std::move(value));
    }
    bool string(string_t& value) { return place(value); }
    bool binary(binary_t&) { return false; }
    bool key(string_t& key) {
        key_ = key;
        return true;
    }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string&, const Json::exception&) {
        errorPosition = position;
        return false;
    }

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
        if (open_.size() >= 64) {
            beyondNlohmann = true; // deeper documents are not compared: nlohmann compares them recursively
            return false;
        }
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    ae::BoundedJsonInput& input_;
    std::vector<Json*> open_;
    std::string key_;
};

// The offset in `text` of the byte at which nlohmann stopped, given its count of the bytes it read: that last
// byte, or the text's length when it read to the end.
std::size_t offsetIn(std::string_view text, std::size_t position) {
    return std::min(position == 0 ? 0 : position - 1, text.size());
}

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
    std::size_t at = 0;
    ae::BoundedJsonInput input(
        [&]() -> ae::Result<ae::ByteView> {
            const std::size_t length = std::min(blockSize, text.size() - at);
            const ae::ByteView block(data + 1 + at, length);
            at += length;
            return block;
        },
        {64, 32, 128});
    ValueBuilder built(input);
    std::istream stream(&input);
    const bool weTake = Json::sax_parse(stream, &built);
    if (built.beyondNlohmann || input.stop() != ae::BoundedJsonInput::Stop::None) {
        return 0; // past a limit, which nlohmann has none of, or beyond what it holds
    }
    if (text.find('\0') != std::string_view::npos) {
        return 0; // nlohmann takes a NUL byte for the end of the text
    }
    Json theirs;
    bool theyTake = true;
    std::size_t theirPosition = 0;
    try {
        theirs = Json::parse(text);
    } catch (const Json::out_of_range&) {
        return 0; // a number that nlohmann cannot hold
    } catch (const Json::parse_error& error) {
        theyTake = false;
        theirPosition = error.byte;
    }
    if (weTake != theyTake || (weTake && built.document != theirs)) {
        __builtin_trap();
    }
    if (!weTake && input.offsetOfParserPosition(built.errorPosition) != offsetIn(text, theirPosition)) {
        __builtin_trap();
    }
    return 0;
}
