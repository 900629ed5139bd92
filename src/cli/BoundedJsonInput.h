#pragma once

#include "codec/Bytes.h"
#include "codec/Result.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <utility>

namespace ae {

// The bytes of a JSON text, read a block at a time, as nlohmann's parser is given them (through a
// std::istream over this buffer) so that what it keeps stays small whatever the text holds. Its lexer keeps
// every byte since the last string or number began (for its messages) and the whole string or number being
// read. So this input:
// - passes over whitespace outside strings past the first kSpaceHanded bytes of a run, which it hands over
//   (they part what the run stands between, and an indentation is read at once);
// - ends the text as soon as a string, a number or a run of the bytes between them (brackets, commas, colons,
//   true, false and null) passes its limit, and says which;
// - hands over only the first digit of a number's exponent, so that no number within the limit is too large
//   for a double, and keeps such a number as written for the parser's reader to take instead;
// - ends the text at a NUL byte outside a string, which the lexer would take for the end of the text;
// - keeps where in the text the last stretches that it handed over lie, so that the place where the parser
//   stopped, which it counts in the bytes it was given, is found in the text.
// The bytes that it hands over are those of the block itself, a stretch at a time between the bytes that it
// passes over, so that the parser reads them at the speed of a buffer; a limit or a NUL byte ends the text
// only once the parser asks for the byte, so that what it says is where the parser got to.
class BoundedJsonInput : public std::streambuf {
public:
    struct Limits {
        std::size_t text = 0;   // the bytes between a string's quotes, as written
        std::size_t number = 0; // the characters of a number
        std::size_t run = 0;    // the bytes handed over between one string or number and the next
    };

    // The next bytes of the text, empty at its end; or why they could not be read. A block stays as it is
    // until the next is asked for.
    using NextBlock = std::function<Result<ByteView>()>;

    enum class Stop {
        None,          // the parser was given the text as far as it read it
        TextTooLong,   // a string passed its limit
        NumberTooLong, // a number passed its limit
        RunTooLong,    // the bytes between two strings or numbers passed their limit
        NulByte,       // a NUL byte outside a string, at `stopOffset()`
        ReadFailed,    // `readFailure()` says why
    };

    BoundedJsonInput(NextBlock next, Limits limits) : nextBlock_(std::move(next)), limits_(limits) {}
    BoundedJsonInput(const BoundedJsonInput&) = delete;
    BoundedJsonInput& operator=(const BoundedJsonInput&) = delete;

    Stop stop() const { return stop_; }
    // The offset in the text of the byte at which it was ended: the one that passed a limit, or the NUL byte.
    std::uint64_t stopOffset() const { return endOffset_; }
    // For a string or number that passed its limit: the offset of its first byte (of a string, the first
    // after its quote).
    std::uint64_t tokenOffset() const { return tokenOffset_; }
    const std::optional<Error>& readFailure() const { return readFailure_; }

    // The offset in the text of the byte at which the parser stopped, given its count of the bytes it had
    // read (the position that it gives with an error, the end of the text counted as one): that last byte,
    // or the text's length when it read to the end.
    std::uint64_t offsetOfParserPosition(std::size_t position) const;

    // The number that the parser has just read, as the text wrote it, from `asRead`, the parser's own text
    // of it (which nlohmann gives for a number with a fraction or an exponent, or past 64 bits).
    std::string writtenNumber(std::string asRead);

    // How much of each run of whitespace between tokens is handed over. The parser keeps what it is handed
    // from the start of one string or number to the next: the string or number, at most `Limits::run` other
    // bytes, and this much of each run of whitespace among them.
    static constexpr std::size_t kSpaceHanded = 64;

protected:
    int_type underflow() override;

private:
    // Where the scan is. A number is followed by JSON's own grammar, so that it ends where the parser's
    // does: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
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
        NumberEnds,     // (of a byte) it does not continue the number
    };

    // Why a scan stopped short of the byte at `at_`.
    enum class Held {
        BlockEnd, // there is none: the block is used up
        PassOver, // it is not handed over
        Limit,    // it passes a limit, or is a NUL byte: `held_` says which
    };

    // A stretch of bytes handed over: where it begins in the bytes handed over and in the text.
    struct Stretch {
        std::uint64_t handedAt = 0;
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
        std::uint64_t lastOffset = 0; // of its last byte, which may stand for the exponent digits after it
    };

    // Makes the next stretch of bytes the buffer's; false at the end of what is handed over.
    bool nextStretch();
    // Goes on from `at_` over the bytes that are handed over as they are.
    Held scan();
    // Passes over the byte at `at_`, which a scan held: a run of whitespace, or an exponent's digit.
    void passOver();
    bool fetchBlock();
    void endText(Stop why);
    static State afterNumberByte(State state, std::uint8_t byte);
    void endNumber();

    NextBlock nextBlock_;
    Limits limits_;
    ByteView block_;
    std::uint64_t blockOffset_ = 0; // of the block's first byte in the text
    std::size_t at_ = 0;
    bool ended_ = false;
    Stop stop_ = Stop::None;
    Stop held_ = Stop::None;
    std::optional<Error> readFailure_;
    std::uint64_t endOffset_ = 0;

    std::uint64_t handed_ = 0;           // bytes made the buffer's so far
    std::array<Stretch, 4> stretches_{}; // the last ones, by their count modulo 4
    std::uint64_t stretchCount_ = 0;

    State state_ = State::Between;
    std::size_t spaceRun_ = 0;   // bytes of the run of whitespace being read, handed over
    std::size_t tokenBytes_ = 0; // of the string or number being read
    std::uint64_t tokenOffset_ = 0;
    std::size_t runBytes_ = 0;     // handed over since the last string or number began
    std::string number_;           // being read, as written
    std::size_t numberHanded_ = 0; // of its bytes, those handed over: all but the exponent's after its first
    // The last number whose exponent was cut short: as handed over, and as written.
    std::optional<std::pair<std::string, std::string>> cutNumber_;
};

} // namespace ae
