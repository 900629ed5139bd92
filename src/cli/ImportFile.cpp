#include "ImportFile.h"

#include "codec/Text.h"
#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ae {

namespace {

using Json = OrderedJson;

// Builds the values of the document from the parser's events in one pass: the outermost array's elements
// one at a time, each handed over (and freed) as soon as it is whole, or the whole document when it is no
// array. Each value is moved into its place as it is read, never copied. A key given twice in one object, or
// an array or object nested deeper than the limit, stops the parse at once, so that a file of thousands of
// levels builds nothing deep: values are compared, written and freed recursively, and such a depth would
// overflow the stack.
class ImportValueReader {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit ImportValueReader(const ImportFile::EachValue& each) : each_(each) {}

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

    // The type of the document, once its first byte is read.
    Json::value_t documentType() const { return documentType_; }
    // A document that is no array, whole once the parse is done.
    JsonDocument& document() { return value_; }
    // What stopped the parse, when it was not the JSON syntax.
    const std::string& problem() const { return problem_; }
    // Where the JSON syntax broke: how many bytes the parser had read.
    const std::optional<std::size_t>& errorPosition() const { return errorPosition_; }

private:
    // An array or object whose closing bracket is still to come; the outermost array is kept as none, since
    // its elements are handed over one by one.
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

    bool inOutermostArray() const { return !open_.empty() && open_.front().value == nullptr; }

    // Where the value now read goes: the document itself, the element of the outermost array that begins
    // with it, the end of the open array, or the open object's entry of the key just read. Values of the
    // arrays and objects that are still open do not move while their contents are read, since each grows
    // only at its end and only while it is the innermost one.
    Json* nextPlace() {
        if (open_.empty()) {
            return &value_.json();
        }
        if (open_.back().value == nullptr) {
            ++elements_;
            return &value_.json();
        }
        Json& container = *open_.back().value;
        if (container.is_array()) {
            Json::array_t& array = container.get_ref<Json::array_t&>();
            array.emplace_back();
            return &array.back();
        }
        return &container.get_ref<Json::object_t&>().back().second;
    }

    // An element of the outermost array is whole: it is handed over and freed.
    void elementDone() {
        each_(value_, elements_ - 1);
        value_.clear();
    }

    template <class Value>
    bool place(Value&& value) {
        Json* placed = nextPlace();
        *placed = Json(std::forward<Value>(value));
        if (open_.empty()) {
            documentType_ = placed->type();
        } else if (open_.size() == 1 && inOutermostArray()) {
            elementDone();
        }
        return true;
    }

    bool open(Json container) {
        if (open_.size() == kDeepestImportNesting) {
            problem_ = "nested deeper than " + std::to_string(kDeepestImportNesting) +
                       " levels, where an import file needs three";
            return false;
        }
        if (open_.empty()) {
            documentType_ = container.type();
            if (container.is_array()) {
                open_.push_back({nullptr, {}}); // its elements are handed over one by one
                return true;
            }
        }
        Json* value = nextPlace();
        *value = std::move(container);
        open_.push_back({value, {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        if (open_.size() == 1 && inOutermostArray()) {
            elementDone();
        }
        return true;
    }

    // "object 3, key "flags.cannotBeHolstered": given twice", named as the other errors of an import name
    // theirs: the object (an element of the outermost array, or the document itself) and the path to the key
    // inside it.
    std::string describeRepeatedKey(const std::string& key) const {
        const bool inArray = inOutermostArray();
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
        const std::string object = inArray ? "object " + std::to_string(elements_ - 1) : "the object";
        return object + ", key \"" + escapeControls(path) + "\": given twice; nothing was imported";
    }

    const ImportFile::EachValue& each_;
    JsonDocument value_;       // the document, or the element of the outermost array being read
    std::size_t elements_ = 0; // of the outermost array, begun so far
    Json::value_t documentType_ = Json::value_t::discarded;
    std::vector<OpenValue> open_;
    std::string problem_;
    std::optional<std::size_t> errorPosition_;
};

// A file's bytes from its start, read a block at a time as the parser asks for one byte after another. A read
// that fails ends the bytes early, and is kept to be reported.
class FileBytes {
public:
    static constexpr std::size_t kBlock = 64 * 1024;

    explicit FileBytes(const ReadOnlyFile& file) : file_(file) {}

    // Whether the byte at `position` is there: before the end, and read.
    bool has(std::uint64_t position) {
        if (position >= file_.size() || failure_) {
            return false;
        }
        if (position < blockStart_ || position >= blockStart_ + block_.size()) {
            fill(position);
        }
        return position >= blockStart_ && position < blockStart_ + block_.size();
    }
    char at(std::uint64_t position) const { return static_cast<char>(block_[position - blockStart_]); }
    const std::optional<Error>& failure() const { return failure_; }

private:
    void fill(std::uint64_t position) {
        block_.clear();
        blockStart_ = position;
        Result<Bytes> read = file_.readAt(position, kBlock);
        if (!read) {
            failure_ = read.error();
            return;
        }
        block_ = std::move(*read);
    }

    const ReadOnlyFile& file_;
    Bytes block_;
    std::uint64_t blockStart_ = 0;
    std::optional<Error> failure_;
};

// The parser's input: a position in the file's bytes. Every iterator past the bytes there are equals the end.
class FileByteIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    FileByteIterator(FileBytes* bytes, std::uint64_t position) : bytes_(bytes), position_(position) {}

    char operator*() const { return bytes_->at(position_); }
    FileByteIterator& operator++() {
        ++position_;
        return *this;
    }
    FileByteIterator operator++(int) {
        FileByteIterator before = *this;
        ++position_;
        return before;
    }
    bool operator==(const FileByteIterator& other) const {
        const bool past = !bytes_->has(position_);
        const bool otherPast = !other.bytes_->has(other.position_);
        return past == otherPast && (past || position_ == other.position_);
    }

private:
    FileBytes* bytes_;
    std::uint64_t position_;
};

// "line 3, column 14" of the byte at which the parser stopped after reading `position` bytes of the file.
std::string lineAndColumn(const ReadOnlyFile& file, std::size_t position) {
    FileBytes bytes(file);
    std::uint64_t end = 0;
    std::size_t line = 1;
    std::uint64_t lineStart = 0;
    for (; end < position && bytes.has(end); ++end) {
        if (bytes.at(end) == '\n') {
            ++line;
            lineStart = end + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " +
           std::to_string(std::max<std::uint64_t>(end - lineStart, 1));
}

} // namespace

Result<ImportFile> ImportFile::open(const std::string& path) {
    std::string shownPath = escapeControls(utf8WithReplacement(path));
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
    if (file->size() == 0) {
        return Error{shownPath + ": empty, not JSON"};
    }
    return ImportFile(std::move(*file), std::move(shownPath));
}

Result<OrderedJson::value_t> ImportFile::read(const EachValue& each) const {
    FileBytes bytes(file_);
    ImportValueReader reader(each);
    const bool parsed =
        Json::sax_parse(FileByteIterator(&bytes, 0), FileByteIterator(&bytes, file_.size()), &reader);
    if (bytes.failure()) {
        return Error{shownPath_ + ": " + bytes.failure()->message};
    }
    if (!parsed) {
        if (!reader.problem().empty()) {
            return Error{shownPath_ + ": " + reader.problem()};
        }
        return Error{shownPath_ + ": not valid JSON at " +
                     lineAndColumn(file_, reader.errorPosition().value_or(0))};
    }
    if (reader.documentType() != Json::value_t::array) {
        each(reader.document(), std::nullopt);
    }
    return reader.documentType();
}

} // namespace ae
