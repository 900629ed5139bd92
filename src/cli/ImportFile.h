#pragma once

#include "cli/JsonDocument.h"
#include "codec/Result.h"
#include "platform/ReadOnlyFile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ae {

// How deeply an import file may nest arrays and objects; the form that export writes needs three levels.
inline constexpr std::size_t kDeepestImportNesting = 32;

// The longest string of an import file, in the bytes between its quotes as written, and the longest number:
// more than any field holds. The longest text that export writes is a loose file's path: the kind folder and
// a file name of up to 255 bytes, each of which may be written as a six-byte escape.
inline constexpr std::size_t kLongestImportText = 2048;
inline constexpr std::size_t kLongestImportNumber = 256;

// The most bytes of brackets, commas, colons, true, false and null (whitespace aside) that may stand between
// one string or number and the next. An import file needs a few dozen at most: each of its literals follows a
// key, and it nests three levels deep. The JSON parser keeps such a run whole, for its messages.
inline constexpr std::size_t kLongestImportRun = 1024;

// The most values (strings, numbers, literals, arrays and objects) that one object of an import file, an
// element of its outermost array or the document itself, may hold, all levels counted. An artifact's object
// as export writes it holds about fifty; an object holds all its values until it is whole, so without a bound
// a file of one object could fill the memory.
inline constexpr std::size_t kMostImportValues = 512;

// A number of an import file that is no whole number of 64 bits (one with a fraction or an exponent, or a
// larger one) is held as it was written, so that it is checked, and quoted, as the user wrote it, and one
// that no double holds (1e400) is a number all the same: as a binary value, which JSON text never gives.
OrderedJson writtenNumber(std::string_view written);
// The text of such a number; none for any other value.
std::optional<std::string_view> writtenNumberText(const OrderedJson& value);

// An import file, open for reading. Its JSON is read from the file as it is parsed (by nlohmann's parser,
// given the file through a BoundedJsonInput), a block at a time, and handed over one value of the outermost
// array at a time, so that the file is never held whole and the memory that a read takes does not grow with
// what the file holds, however much whitespace or however long a string; it can be read again from the same
// open file.
class ImportFile {
public:
    // Refused with a message that names the file: one that cannot be opened (anything but a regular file
    // among them: a named pipe or a device could give bytes without end) and an empty one. A regular file of
    // any size is read, since the read holds a bounded part of it at a time.
    static Result<ImportFile> open(const std::string& path);

    // Called with each element of the outermost array and its index, as soon as the element's last byte is
    // read; or, for a document that is no array, once with the whole document and no index, after all of it
    // was read. The value may be taken (moved from); it is freed before the next one is read.
    using EachValue = std::function<void(JsonDocument& value, std::optional<std::size_t> index)>;

    // Reads the JSON from the file's start, in time linear in its size, and gives the type of the
    // document. Fails with a message that names the file and says what is wrong and where: text that is not
    // JSON, nesting deeper than kDeepestImportNesting, a key given twice in one object, a string, number or
    // run between them longer than its limit (as soon as it passes it), a read that fails, or a file that
    // became shorter or longer while it was read (another program still writing it).
    // Such a failure can follow values already handed to `each`: a caller that checks every value before it
    // acts on any finds it first.
    Result<OrderedJson::value_t> read(const EachValue& each) const;

private:
    ImportFile(ReadOnlyFile file, std::string shownPath)
        : file_(std::move(file)), shownPath_(std::move(shownPath)) {}

    ReadOnlyFile file_;
    std::string shownPath_; // as messages name it
};

} // namespace ae
