#include "ImportFile.h"

#include "codec/Text.h"
#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ae {

namespace {

using Json = OrderedJson;

// Builds the document from the parser's events in one pass. Each value is moved into its place as it is
// read, never copied. A key given twice in one object, or an array or object nested deeper than the limit,
// stops the parse at once, so that a file of thousands of levels builds nothing deep: values are compared,
// written and freed recursively, and such a depth would overflow the stack.
class ImportDocumentBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(number_integer_t value) { return place(value); }
    bool number_unsigned(number_unsigned_t value) { return place(value); }
    bool number_float(number_float_t value, const string_t&) { return place(value); }
    bool string(string_t& value) { return place(std::move(value)); }
    bool binary(binary_t& value) { return place(Json::binary(std::move(value))); } // JSON text has none
    bool start_object(std::size_t) { return open(Json::object()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }

    bool key(string_t& key) {
        OpenValue& object = open_.back();
        if (!isNewKey(object, key)) {
            problem_ = describeRepeatedKey(key);
            return false;
        }
        object.value->get_ref<Json::object_t&>().emplace_back(std::move(key), nullptr);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) {
        errorPosition_ = position;
        return false;
    }

    JsonDocument& document() { return document_; }
    // What stopped the parse, when it was not the JSON syntax.
    const std::string& problem() const { return problem_; }
    // Where the JSON syntax broke: how many bytes the parser had read.
    const std::optional<std::size_t>& errorPosition() const { return errorPosition_; }

private:
    // An array or object whose closing bracket is still to come.
    struct OpenValue {
        Json* value;
        // An object's keys in small letters, once it has too many for a scan of its entries to be quick.
        std::unordered_set<std::string> keys;
    };

    static constexpr std::size_t kKeysScanned = 16;

    // Keys are names of the project's vocabulary, matched in any case: two that differ only in case are one
    // key given twice.
    static bool isNewKey(OpenValue& object, const std::string& key) {
        const Json::object_t& entries = object.value->get_ref<const Json::object_t&>();
        if (entries.size() < kKeysScanned) {
            return std::none_of(entries.begin(), entries.end(),
                                [&key](const auto& entry) { return sameNameInAnyCase(entry.first, key); });
        }
        if (object.keys.empty()) {
            for (const auto& entry : entries) {
                object.keys.insert(inSmallLetters(entry.first));
            }
        }
        return object.keys.insert(inSmallLetters(key)).second;
    }

    // Where the value now read goes: the document itself, the end of the open array, or the open object's
    // entry of the key just read. Values of the arrays and objects that are still open do not move while
    // their contents are read, since each grows only at its end and only while it is the innermost one.
    Json* nextPlace() {
        if (open_.empty()) {
            return &document_.json();
        }
        Json& container = *open_.back().value;
        if (container.is_array()) {
            Json::array_t& array = container.get_ref<Json::array_t&>();
            array.emplace_back();
            return &array.back();
        }
        return &container.get_ref<Json::object_t&>().back().second;
    }

    template <class Value>
    bool place(Value&& value) {
        *nextPlace() = Json(std::forward<Value>(value));
        return true;
    }

    bool open(Json container) {
        if (open_.size() == kDeepestImportNesting) {
            problem_ = "nested deeper than " + std::to_string(kDeepestImportNesting) +
                       " levels, where an import file needs three";
            return false;
        }
        Json* value = nextPlace();
        *value = std::move(container);
        open_.push_back({value, {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    // "object 3, key "flags.cannotBeHolstered": given twice", named as the other errors of an import name
    // theirs: the object (an element of the outermost array, or the document itself) and the path to the key
    // inside it.
    std::string describeRepeatedKey(const std::string& key) const {
        const bool inArray = open_.front().value->is_array();
        std::string path;
        for (std::size_t level = inArray ? 1 : 0; level + 1 < open_.size(); ++level) {
            const Json& container = *open_[level].value;
            if (container.is_array()) {
                path += "[" + std::to_string(container.size() - 1) + "]";
            } else {
                path += (path.empty() ? "" : ".") + container.get_ref<const Json::object_t&>().back().first;
            }
        }
        path += (path.empty() ? "" : ".") + key;
        const std::string object =
            inArray ? "object " + std::to_string(open_.front().value->size() - 1) : "the object";
        return object + ", key \"" + escapeControls(path) + "\": given twice; nothing was imported";
    }

    JsonDocument document_;
    std::vector<OpenValue> open_;
    std::string problem_;
    std::optional<std::size_t> errorPosition_;
};

// "line 3, column 14" of the byte at which the parser stopped after reading `position` bytes.
std::string lineAndColumn(const Bytes& bytes, std::size_t position) {
    const std::size_t end = std::min(position, bytes.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " +
           std::to_string(std::max<std::size_t>(end - lineStart, 1));
}

} // namespace

Result<JsonDocument> readImportFile(const std::string& path) {
    const std::string shownPath = escapeControls(utf8WithReplacement(path));
    Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        return Error{shownPath + ": " + file.error().message};
    }
    if (file->size() > kLargestImportFile) {
        return Error{shownPath + ": " + std::to_string(file->size()) + " bytes, more than the " +
                     std::to_string(kLargestImportFile) + " bytes (" +
                     std::to_string(kLargestImportFile / (1024 * 1024)) +
                     " MiB) that an import file may hold"};
    }
    Result<Bytes> bytes = file->readAt(0, static_cast<std::size_t>(file->size()));
    if (!bytes) {
        return Error{shownPath + ": " + bytes.error().message};
    }
    if (bytes->empty()) {
        return Error{shownPath + ": empty, not JSON"};
    }
    ImportDocumentBuilder builder;
    if (!Json::sax_parse(bytes->begin(), bytes->end(), &builder)) {
        if (!builder.problem().empty()) {
            return Error{shownPath + ": " + builder.problem()};
        }
        return Error{shownPath + ": not valid JSON at " +
                     lineAndColumn(*bytes, builder.errorPosition().value_or(0))};
    }
    return std::move(builder.document());
}

} // namespace ae
