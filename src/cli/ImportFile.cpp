#include "ImportFile.h"

#include "cli/BoundedJsonInput.h"
#include "codec/Text.h"
#include "platform/ReadOnlyFile.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ae {

namespace {

using Json = OrderedJson;

// The subtype that marks a binary value as a number as written.
constexpr std::uint8_t kWrittenNumber = 'N';

// The parser is given only the first digit of an exponent, so that the longest number, with its exponent
// cut to one digit, is never too large for a double: were it, the parser would refuse it.
static_assert(kLongestImportNumber + 9 < 308);

// How much of a string or number that passed its limit is read again for a message to quote its beginning:
// enough for 40 characters however they are written, each of them as a pair of escaped surrogates.
constexpr std::size_t kBeginningRead = 512;

// The beginning of a string that was not read to its end, decoded from the bytes between its quotes as
// written (which the parser has found valid): as many of them as end on a whole character or escape, the
// longest of which (a pair of surrogates, \uD83D\uDE00) is 12 bytes.
std::string decodedBeginning(std::string_view written) {
    for (std::size_t cut = 0; cut <= std::min<std::size_t>(written.size(), 12); ++cut) {
        const Json text =
            Json::parse("\"" + std::string(written.substr(0, written.size() - cut)) + "\"", nullptr, false);
        if (text.is_string()) {
            return text.get<std::string>();
        }
    }
    return {};
}

// A number as an import's values hold it: a whole number of 64 bits as itself, any other as it was written.
Json numberValue(std::string_view written) {
    if (written.find_first_of(".eE") == std::string_view::npos) {
        const char* const end = written.data() + written.size();
        if (written.starts_with('-')) {
            Json::number_integer_t value = 0;
            if (const auto read = std::from_chars(written.data(), end, value); read.ec == std::errc{}) {
                return Json(value);
            }
        } else {
            Json::number_unsigned_t value = 0;
            if (const auto read = std::from_chars(written.data(), end, value); read.ec == std::errc{}) {
                return Json(value);
            }
        }
    }
    return writtenNumber(written);
}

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

    ImportValueReader(const ImportFile::EachValue& each, BoundedJsonInput& input)
        : each_(each), input_(input) {}

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(number_integer_t value) { return place(value); }
    bool number_unsigned(number_unsigned_t value) { return place(value); }
    // The parser's double is not used: a number with a fraction or an exponent, or one past 64 bits, is kept
    // as written.
    bool number_float(number_float_t, const string_t& asRead) {
        return place(numberValue(input_.writtenNumber(asRead)));
    }
    bool string(string_t& value) { return place(std::move(value)); }
    bool binary(binary_t& value) { return place(Json::binary(std::move(value))); } // JSON text has none
    bool start_object(std::size_t) { return open(Json::object()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }

    bool key(string_t& key) {
        OpenValue& object = open_.back();
        if (!isNewKey(object, key)) {
            problem_ = placeOfNext(true, &key) + ": given twice; nothing was imported";
            return false;
        }
        object.value->get_ref<Json::object_t&>().emplace_back(std::move(key), nullptr);
        keyRead_ = true;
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
    // What stopped the parse, when it was these values rather than the bytes.
    const std::string& problem() const { return problem_; }
    // Where the JSON syntax broke: the parser's count of the bytes it had read.
    std::size_t errorPosition() const { return errorPosition_; }
    // Whether a string read now would be a key.
    bool expectsKey() const {
        return !open_.empty() && open_.back().value != nullptr && open_.back().value->is_object() &&
               !keyRead_;
    }

    // "object 3, key "flags.cannotBeHolstered"", named as the other errors of an import name theirs: the
    // object (an element of the outermost array, or the document itself) and the path inside it to what is
    // read next, a value or, with `isKey`, a key of the innermost object (`key`, when it is known). Empty for
    // a document that is one value alone.
    std::string placeOfNext(bool isKey, const std::string* key = nullptr) const {
        const bool inArray = inOutermostArray();
        if (open_.empty() || (inArray && open_.size() == 1)) {
            return inArray ? "object " + std::to_string(elements_) : std::string();
        }
        std::string path;
        const auto step = [&path](const std::string& name) {
            path += (path.empty() ? "" : ".") + name;
        };
        for (std::size_t level = inArray ? 1 : 0; level < open_.size(); ++level) {
            const Json& container = *open_[level].value;
            const bool innermost = level + 1 == open_.size();
            if (container.is_array()) {
                // The innermost array's next element is still to come.
                path += "[" + std::to_string(container.size() - (innermost ? 0 : 1)) + "]";
            } else if (!(innermost && isKey)) {
                const Json::object_t& entries = container.get_ref<const Json::object_t&>();
                if (!entries.empty()) {
                    step(entries.back().first);
                }
            }
        }
        if (key != nullptr) {
            step(*key);
        }
        const std::string object = inArray ? "object " + std::to_string(elements_ - 1) : "the object";
        return path.empty() ? object : object + ", key " + quotedValue(path);
    }

private:
    // An array or object whose closing bracket is still to come; the outermost array is kept as none, since
    // its elements are handed over one by one.
    struct OpenValue {
        Json* value;
        // An object's keys in small letters, once it has too many for a scan of its entries to be quick.
        std::unordered_set<std::string> keys;
    };

    static constexpr std::size_t kKeysScanned = 16;
    static constexpr std::size_t kKeysReserved = 16;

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
        keyRead_ = false;
        return &container.get_ref<Json::object_t&>().back().second;
    }

    // An element of the outermost array is whole: it is handed over and freed.
    void elementDone() {
        each_(value_, elements_ - 1);
        value_.clear();
        valuesHeld_ = 0;
    }

    // Counts a value into the object being read, and refuses it past kMostImportValues.
    bool holdsOneMore() {
        if (++valuesHeld_ <= kMostImportValues) {
            return true;
        }
        const bool inArray = inOutermostArray();
        problem_ = (inArray ? "object " + std::to_string(elements_ - 1) : std::string("the document")) +
                   ": holds more than " + std::to_string(kMostImportValues) +
                   " values, where an artifact's object holds about fifty; nothing was imported";
        return false;
    }

    template <class Value>
    bool place(Value&& value) {
        // The parser takes the end of the input for the end of a number that was cut short at its limit.
        if (input_.stop() != BoundedJsonInput::Stop::None || !holdsOneMore()) {
            return false;
        }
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
        if (!holdsOneMore()) {
            return false;
        }
        Json* value = nextPlace();
        *value = std::move(container);
        if (value->is_object()) {
            // Room for the keys of an artifact's object or group, so that its entries, whose keys cannot be
            // moved, are not copied as it grows.
            value->get_ref<Json::object_t&>().reserve(kKeysReserved);
        }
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

    const ImportFile::EachValue& each_;
    BoundedJsonInput& input_;
    JsonDocument value_;         // the document, or the element of the outermost array being read
    std::size_t elements_ = 0;   // of the outermost array, begun so far
    std::size_t valuesHeld_ = 0; // by the element being read, or the document
    Json::value_t documentType_ = Json::value_t::discarded;
    std::vector<OpenValue> open_;
    bool keyRead_ = false; // the innermost object's last key still waits for its value
    std::string problem_;
    std::size_t errorPosition_ = 0;
};

// A file's bytes from its start, a block at a time.
class FileBlocks {
public:
    static constexpr std::size_t kBlock = 64 * 1024;

    explicit FileBlocks(const ReadOnlyFile& file) : file_(file) {}

    Result<ByteView> next() {
        if (position_ >= file_.size()) {
            // The file is read to the size that it had when it was opened; bytes past it mean that another
            // program is still writing it, and what was read may be only the first part of what it writes.
            Result<Bytes> past = file_.readAt(position_, 1);
            if (past && !past->empty()) {
                return Error{"it became longer while it was read"};
            }
            return ByteView();
        }
        Result<Bytes> read = file_.readAt(
            position_, static_cast<std::size_t>(std::min<std::uint64_t>(kBlock, file_.size() - position_)));
        if (!read) {
            return read.error();
        }
        if (read->empty()) {
            return Error{"it became shorter while it was read"};
        }
        block_ = std::move(*read);
        position_ += block_.size();
        return ByteView(block_);
    }

private:
    const ReadOnlyFile& file_;
    Bytes block_;
    std::uint64_t position_ = 0;
};

// "line 3, column 14": the place of the byte at `offset` in the file, or of the place just past its last
// byte. Found by reading the file again up to it, since the parse keeps no count of lines.
std::string placeInFile(const ReadOnlyFile& file, std::uint64_t offset) {
    FileBlocks blocks(file);
    std::uint64_t line = 1;
    std::uint64_t lineStart = 0;
    for (std::uint64_t at = 0; at < offset;) {
        const Result<ByteView> block = blocks.next();
        if (!block || block->empty()) {
            break;
        }
        const std::size_t used =
            static_cast<std::size_t>(std::min<std::uint64_t>(block->size(), offset - at));
        for (std::size_t i = 0; i < used; ++i) {
            if ((*block)[i] == '\n') {
                ++line;
                lineStart = at + i + 1;
            }
        }
        at += used;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The first bytes of the string or number that begins at `offset`, as written: enough for a message to
// quote its beginning. None when they cannot be read again.
std::string beginningInFile(const ReadOnlyFile& file, std::uint64_t offset) {
    const Result<Bytes> read = file.readAt(offset, kBeginningRead);
    return read ? std::string(read->begin(), read->end()) : std::string();
}

} // namespace

Result<ImportFile> ImportFile::open(const std::string& path) {
    std::string shownPath = escapeControls(utf8WithReplacement(path));
    Result<ReadOnlyFile> file = ReadOnlyFile::open(path);
    if (!file) {
        return Error{shownPath + ": " + file.error().message};
    }
    if (file->size() == 0) {
        return Error{shownPath + ": empty, not JSON"};
    }
    return ImportFile(std::move(*file), std::move(shownPath));
}

Result<OrderedJson::value_t> ImportFile::read(const EachValue& each) const {
    FileBlocks blocks(file_);
    BoundedJsonInput input([&blocks] { return blocks.next(); },
                           {kLongestImportText, kLongestImportNumber, kLongestImportRun});
    ImportValueReader values(each, input);
    std::istream stream(&input);
    const bool parsed = Json::sax_parse(stream, &values);
    const auto failed = [&](const std::string& what) {
        return Error{shownPath_ + ": " + what};
    };
    const auto tooLong = [&](const std::string& what, bool isKey, const std::string& beginning) {
        const std::string place = values.placeOfNext(isKey);
        return failed((place.empty() ? "" : place + ": ") + what + " (" + quotedBeginning(beginning) +
                      "), longer than any field holds; nothing was imported");
    };
    const auto notJsonAt = [&](std::uint64_t offset) {
        return failed("not valid JSON at " + placeInFile(file_, offset));
    };
    switch (input.stop()) {
    case BoundedJsonInput::Stop::None:
        break;
    case BoundedJsonInput::Stop::TextTooLong: {
        const bool isKey = values.expectsKey();
        return tooLong(std::string(isKey ? "a key" : "a text") + " of more than " +
                           withThousands(kLongestImportText) + " bytes",
                       isKey, decodedBeginning(beginningInFile(file_, input.tokenOffset())));
    }
    case BoundedJsonInput::Stop::NumberTooLong:
        return tooLong("a number of more than " + withThousands(kLongestImportNumber) + " characters", false,
                       beginningInFile(file_, input.tokenOffset()));
    case BoundedJsonInput::Stop::RunTooLong: {
        const std::string place = values.placeOfNext(false);
        return failed((place.empty() ? "" : place + ": ") + "more than " + withThousands(kLongestImportRun) +
                      " bytes of brackets, commas, colons, true, false and null with no string or number "
                      "between them, more than any import file holds; nothing was imported");
    }
    case BoundedJsonInput::Stop::NulByte:
        return notJsonAt(input.stopOffset());
    case BoundedJsonInput::Stop::ReadFailed:
        return failed(input.readFailure()->message);
    }
    if (!values.problem().empty()) {
        return failed(values.problem());
    }
    if (!parsed) {
        return notJsonAt(input.offsetOfParserPosition(values.errorPosition()));
    }
    if (values.documentType() != Json::value_t::array) {
        each(values.document(), std::nullopt);
    }
    return values.documentType();
}

OrderedJson writtenNumber(std::string_view written) {
    return OrderedJson::binary(OrderedJson::binary_t::container_type(written.begin(), written.end()),
                               kWrittenNumber);
}

std::optional<std::string_view> writtenNumberText(const OrderedJson& value) {
    if (!value.is_binary()) {
        return std::nullopt;
    }
    const OrderedJson::binary_t& bytes = value.get_binary();
    if (!bytes.has_subtype() || bytes.subtype() != kWrittenNumber) {
        return std::nullopt;
    }
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace ae
