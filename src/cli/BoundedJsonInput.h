#pragma once

#include "codec/Bytes.h"
#include "codec/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ae {

// The bytes of a JSON text, read a block at a time, as nlohmann's parser is given them so that what it keeps
// stays small whatever the text holds. Its lexer keeps every byte since the last string or number began (for
// its messages) and the whole string or number being read. So this input:
// - passes over whitespace outside strings, handing over only the first byte of a run that follows a
//   literal, a number or the start of the text, where it parts what it stands between;
// - ends the text as soon as a string, a number or a run of the bytes between them (brackets, commas, colons,
//   true, false and null) passes its limit, and says which;
// - hands over only the first digit of a number's exponent, so that no number within the limit is too large
//   for a double, and keeps the number as written for the parser's reader to take instead;
// - ends the text at a NUL byte outside a string, which the lexer would take for the end of the text;
// - keeps the line and column in the file of the last bytes handed over, so that the place where the parser
//   stopped, which it counts in the bytes it was given, is named in the file's lines.
class BoundedJsonInput {
public:
    struct Limits {
        std::size_t text = 0;   // the bytes between a string's quotes, as written
        std::size_t number = 0; // the characters of a number
        std::size_t run = 0;    // the bytes handed over from the end of a string or number to the next
    };

    // The next bytes of the text, empty at its end; or why they could not be read.
    using NextBlock = std::function<Result<ByteView>()>;

    enum class Stop {
        None,          // the parser was given the text as far as it read it
        TextTooLong,   // a string passed its limit
        NumberTooLong, // a number passed its limit
        RunTooLong,    // the bytes between two strings or numbers passed their limit
        NulByte,       // a NUL byte outside a string, at `stopPlace()`
        ReadFailed,    // `readFailure()` says why
    };

    // A byte's place in the text, counted from 1; a column counts bytes.
    struct Place {
        std::uint64_t line = 1;
        std::uint64_t column = 1;
    };

    // The parser's input, as the pair of iterators that nlohmann's parser reads: an iterator is at the end
    // when the input has no byte left to hand over.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = char;

        Iterator() = default;
        explicit Iterator(BoundedJsonInput* input) : input_(input) {}

        char operator*() const { return input_->next(); }
        Iterator& operator++() {
            input_->take();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            input_->take();
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.atEnd() == b.atEnd(); }

    private:
        bool atEnd() const { return input_ == nullptr || input_->atEnd(); }

        BoundedJsonInput* input_ = nullptr;
    };

    BoundedJsonInput(NextBlock next, Limits limits) : nextBlock_(std::move(next)), limits_(limits) {}
    BoundedJsonInput(const BoundedJsonInput&) = delete;
    BoundedJsonInput& operator=(const BoundedJsonInput&) = delete;

    Iterator begin() { return Iterator(this); }
    static Iterator end() { return Iterator(); }

    Stop stop() const { return stop_; }
    // Where the text was ended: the byte that passed a limit or the NUL byte.
    Place stopPlace() const { return endPlace_; }
    const std::optional<Error>& readFailure() const { return readFailure_; }
    // For a string or number that passed its limit: its first bytes as written (of a string, those between
    // its quotes, up to kBeginningKept of them).
    std::string_view tokenBeginning() const;

    static constexpr std::size_t kBeginningKept = 512;

    // The place of the byte at which the parser stopped, given its count of the bytes it had read (the
    // position that it gives with an error, the end of the text counted as one): that last byte, or the
    // place just past the last byte of the text when it read to the end.
    Place placeOfParserPosition(std::size_t position) const;

    // The number that the parser read last, as the text wrote it (the parser's own text of it may have its
    // exponent cut short). It has read a number once it has read the byte after it, or the end.
    std::string takeWrittenNumber() { return std::move(lastNumber_); }

private:
    static constexpr int kEnd = -1;

    // Where the byte at hand is. A number is followed by JSON's own grammar, so that it ends where the
    // parser's does: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    enum class State {
        Between,        // outside strings and numbers
        InText,         // in a string
        InEscape,       // in a string, right after a backslash
        Minus,          // right after a number's minus sign
        Zero,           // after a number's leading zero
        Whole,          // in the digits of a number's whole part that do not begin with zero
        Point,          // right after a number's decimal point
        Fraction,       // in the digits of a number's fraction
        ExponentMark,   // right after a number's "e" or "E"
        ExponentSign,   // right after the sign of an exponent
        ExponentDigits, // after the first digit of an exponent: the rest are not handed over
    };

    bool atEnd() {
        if (!ready_) {
            prepare();
        }
        return next_ == kEnd;
    }
    char next() const { return static_cast<char>(next_); }
    void take() {
        ready_ = false;
        ++handed_;
    }

    // Finds the next byte to hand over, or the end.
    void prepare();
    bool fetchBlock();
    // The byte at hand goes to the parser.
    void hand(std::uint8_t byte);
    // The byte at hand is read and passed over.
    void passOver();
    void endText(Stop why);
    // The byte at hand, in the state that it leaves the reading in, when it continues the number being
    // read; false when it ends the number.
    bool continuesNumber(std::uint8_t byte);
    void endNumber();

    NextBlock nextBlock_;
    Limits limits_;
    ByteView block_;
    std::size_t at_ = 0;
    bool ended_ = false;
    Stop stop_ = Stop::None;
    std::optional<Error> readFailure_;

    int next_ = kEnd;
    bool ready_ = false;
    std::uint64_t handed_ = 0;
    Place place_;                   // of the byte at `at_`
    std::array<Place, 4> recent_{}; // of the last bytes handed over, by their count modulo 4
    Place endPlace_;

    State state_ = State::Between;
    bool spaceParts_ = true;     // whether whitespace here parts two tokens, so that one byte of it is kept
    std::size_t tokenBytes_ = 0; // of the string or number being read
    std::size_t runBytes_ = 0;   // handed over since the last string or number ended
    std::string textBeginning_;  // of the string being read, as written
    std::string number_;         // being read, as written
    std::string lastNumber_;     // read to its end, as written
};

} // namespace ae
