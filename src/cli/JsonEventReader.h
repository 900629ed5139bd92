#pragma once

#include "codec/Bytes.h"
#include "codec/Result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

// What a JsonEventReader hands over as it reads, in the document's order. Each call gives false to stop the
// reading there.
class JsonEvents {
public:
    virtual ~JsonEvents() = default;

    virtual bool null() = 0;
    virtual bool boolean(bool value) = 0;
    // A number as it is written ("-12", "1.5e3"), of valid syntax; what it stands for is the receiver's to
    // say, so that no number is too large to be read.
    virtual bool number(std::string_view written) = 0;
    // A string with its escapes decoded, in UTF-8; it may be taken (moved from).
    virtual bool string(std::string& value) = 0;
    // The key of the next value of the open object; it may be taken.
    virtual bool key(std::string& key) = 0;
    virtual bool startObject() = 0;
    virtual bool endObject() = 0;
    virtual bool startArray() = 0;
    virtual bool endArray() = 0;
};

// Reads one JSON document from bytes that come a block at a time, and hands over what it holds as events, in
// one pass, whatever the document's size. It keeps the block being read, the string or number being read and
// a byte for each array and object still open, nothing more: whitespace is passed over and never kept, and a
// string or number longer than its limit stops the reading as soon as it passes that length. A UTF-8 byte
// order mark at the start is passed over.
class JsonEventReader {
public:
    // The longest string (counted in the bytes between its quotes as written, escapes and all) and the
    // longest number that are read.
    struct Limits {
        std::size_t text = 0;
        std::size_t number = 0;
    };

    // The next bytes of the document, empty at its end; or why they could not be read.
    using NextBlock = std::function<Result<ByteView>()>;

    enum class Stop {
        Done,          // the document was read to its end
        NotJson,       // the bytes are not JSON, at `line()` and `column()`
        TextTooLong,   // a string passed its limit: a key when `stoppedInKey()`
        NumberTooLong, // a number passed its limit
        Refused,       // an event said to stop
        ReadFailed,    // `readFailure()` says why
    };

    JsonEventReader(NextBlock next, Limits limits) : next_(std::move(next)), limits_(limits) {}

    Stop read(JsonEvents& events);

    // Where the reading stopped: the line and column (counted in bytes, from 1) of the byte that was not
    // JSON, or of the place just past the last byte when the document ended too soon.
    std::uint64_t line() const { return line_; }
    std::uint64_t column() const { return column_; }
    // For a string too long: whether it was a key. For either token too long: what had been read of it
    // (a string decoded).
    bool stoppedInKey() const { return stoppedInKey_; }
    const std::string& tokenSoFar() const { return token_; }
    const std::optional<Error>& readFailure() const { return readFailure_; }

private:
    static constexpr int kEnd = -1;
    // The reading stops: a token that is not JSON, or one of the other reasons.
    struct Stopped {
        Stop stop;
    };

    // The byte to be read next, or kEnd; the next block is fetched when this one is used up.
    int peek();
    void advance();
    // Passes over whitespace; gives the byte that follows it.
    int skipWhitespace();
    [[noreturn]] static void stop(Stop why) { throw Stopped{why}; }
    [[noreturn]] static void notJson() { stop(Stop::NotJson); }

    void readDocument(JsonEvents& events);
    // A value that begins with `first`, except an array or object, which readDocument opens itself.
    void readScalar(int first, JsonEvents& events);
    void readLiteral(std::string_view literal);
    void readString(bool isKey);
    // A byte of a string, counted against the limit of its length.
    void advanceInText();
    void readEscapedCodePoint();
    char32_t readHexQuad();
    void readUtf8Sequence(unsigned lead);
    void appendCodePoint(char32_t codePoint);
    void readNumber();

    NextBlock next_;
    Limits limits_;
    ByteView block_;
    std::size_t at_ = 0;
    bool ended_ = false;
    std::uint64_t line_ = 1;
    std::uint64_t column_ = 1;
    std::size_t textBytes_ = 0; // of the string being read, as written
    std::string token_;
    std::vector<char> open_; // '[' or '{' of each array and object still open
    bool stoppedInKey_ = false;
    std::optional<Error> readFailure_;
};

} // namespace ae
