/*
 * Hands the bytes of a JSON text to a parser through underflow, straight from the block they were
 * read into, leaving out surplus whitespace and exponent digits. nextStretch drives the work: it
 * fetches a block when the last is used up, lets scan run to the next byte that may not simply be
 * handed over, and makes what lies before that byte the buffer. The held byte is dealt with only
 * on the next call, once the parser has used up the buffer. The counts and the state carry over
 * from block to block, so a string or number may span several.
 */
#include "BoundedJsonInput.h"

#include <algorithm>
#include <clocale>

namespace ae {

namespace {

bool isWhitespace(std::uint8_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The parser counts from 1, so position 105 is index 104; in a stretch handed over at 100 from
// offset 500, that is offset 504. A stretch's last byte has its own offset, since exponent digits
// left out after it move its end further on.
std::uint64_t BoundedJsonInput::offsetOfParserPosition(std::size_t position) const {
    if (position == 0) {
        return 0;
    }
    const std::uint64_t index = position - 1;
    if (index >= handed_) {
        return endOffset_;
    }
    // The parser reads at most one byte ahead of where it stops, so that the stretch is one of the last.
    const std::uint64_t kept = std::min<std::uint64_t>(stretchCount_, stretches_.size());
    for (std::uint64_t back = 1; back <= kept; ++back) {
        const Stretch& stretch = stretches_[(stretchCount_ - back) % stretches_.size()];
        if (index >= stretch.handedAt) {
            return index + 1 == stretch.handedAt + stretch.length
                       ? stretch.lastOffset
                       : stretch.offset + (index - stretch.handedAt);
        }
    }
    return stretches_[(stretchCount_ - kept) % stretches_.size()].offset;
}

std::string BoundedJsonInput::writtenNumber(std::string asRead) {
    // nlohmann's lexer writes the decimal point of the C library's locale into its text of a number.
    if (const char point = *std::localeconv()->decimal_point; point != '.') {
        std::replace(asRead.begin(), asRead.end(), point, '.');
    }
    // For 1e25 the parser reads 1e2 and gets 1e25 back here. The pair is given out once, so that a
    // later number really written 1e2 keeps its own text.
    if (cutNumber_ && cutNumber_->first == asRead) {
        std::string written = std::move(cutNumber_->second);
        cutNumber_.reset();
        return written;
    }
    return asRead;
}

BoundedJsonInput::int_type BoundedJsonInput::underflow() {
    // The parser sees the same end of input whether the text is complete, was ended at a limit or
    // could not be read; stop() tells these apart.
    if (gptr() == egptr() && !nextStretch()) {
        return traits_type::eof();
    }
    return traits_type::to_int_type(*gptr());
}

bool BoundedJsonInput::nextStretch() {
    for (;;) {
        if (at_ == block_.size() && !fetchBlock()) {
            // A number may be the last thing in the text, with no byte after it to end it. The
            // comparison relies on State listing the number states from Minus on, after the
            // others.
            if (state_ >= State::Minus && stop_ == Stop::None) {
                endNumber();
            }
            setg(nullptr, nullptr, nullptr);
            return false;
        }
        const std::size_t start = at_;
        const Held held = scan();
        // The bytes before a held one go out first. The next call scans from the held byte again,
        // gets nowhere and so reaches the switch below; scan counts nothing for a byte that it
        // holds, so the second look does no harm.
        if (at_ > start) {
            const std::uint64_t length = at_ - start;
            stretches_[stretchCount_++ % stretches_.size()] = {handed_, blockOffset_ + start, length,
                                                               blockOffset_ + at_ - 1};
            handed_ += length;
            // The parser only reads the buffer: the bytes are the block's own, never written.
            char* const bytes = const_cast<char*>(reinterpret_cast<const char*>(block_.data()));
            setg(bytes + start, bytes + start, bytes + at_);
            return true;
        }
        // The byte that held the scan is the next: it is passed over, or it ends the text.
        switch (held) {
        case Held::BlockEnd:
            break;
        case Held::PassOver:
            passOver();
            break;
        case Held::Limit:
            endText(held_);
            break;
        }
    }
}

BoundedJsonInput::Held BoundedJsonInput::scan() {
    const std::uint8_t* const bytes = block_.data();
    const std::size_t size = block_.size();
    const auto hold = [this](std::size_t at, Held why, Stop stop = Stop::None) {
        at_ = at;
        held_ = stop;
        return why;
    };
    for (std::size_t at = at_; at < size; ++at) {
        switch (state_) {
        case State::InText: {
            // Most bytes are those of strings: up to the next quote or backslash, they are only counted.
            const std::size_t room = std::min<std::size_t>(size - at, limits_.text - tokenBytes_);
            // The room ends at the limit, so the count cannot pass it. With a limit of 4, a string
            // abcd is accepted, as its closing quote is tested before the limit, while abcde is
            // held at the e.
            std::size_t end = at;
            while (end < at + room && bytes[end] != '"' && bytes[end] != '\\') {
                ++end;
            }
            tokenBytes_ += end - at;
            at = end;
            if (at == size) {
                break;
            }
            if (bytes[at] == '"') {
                state_ = State::Between;
                continue;
            }
            if (tokenBytes_ == limits_.text) {
                return hold(at, Held::Limit, Stop::TextTooLong);
            }
            ++tokenBytes_;
            state_ = State::InEscape; // a backslash escapes the byte after it, which then ends nothing
            continue;
        }
        case State::InEscape:
            if (tokenBytes_ == limits_.text) {
                return hold(at, Held::Limit, Stop::TextTooLong);
            }
            ++tokenBytes_;
            state_ = State::InText;
            continue;
        case State::Between:
            break;
        default:
            if (const State after = afterNumberByte(state_, bytes[at]); after != State::NumberEnds) {
                // This comes before the exponent test, so that digits passed over count towards
                // the limit too.
                if (tokenBytes_ == limits_.number) {
                    return hold(at, Held::Limit, Stop::NumberTooLong);
                }
                if (state_ == State::ExponentDigits) {
                    return hold(at, Held::PassOver);
                }
                ++tokenBytes_;
                state_ = after;
                number_.push_back(static_cast<char>(bytes[at]));
                ++numberHanded_;
                continue;
            }
            // The byte that ends a number is not part of it, so it goes on to be read below as a
            // byte between tokens.
            endNumber();
            break;
        }
        if (at == size) {
            break;
        }
        // Between strings and numbers.
        const std::uint8_t c = bytes[at];
        if (isWhitespace(c)) {
            // The count stays here while the rest is passed over, so a run that goes on in the
            // next block is still left out there.
            if (spaceRun_ == kSpaceHanded) {
                return hold(at, Held::PassOver);
            }
            ++spaceRun_;
            continue;
        }
        spaceRun_ = 0;
        if (c == '"' || c == '-' || isDigit(c)) {
            tokenOffset_ = blockOffset_ + at + (c == '"' ? 1 : 0);
            tokenBytes_ = c == '"' ? 0 : 1;
            runBytes_ = 0;
            if (c == '"') {
                state_ = State::InText;
            } else {
                state_ = c == '-' ? State::Minus : c == '0' ? State::Zero : State::Whole;
                number_.assign(1, static_cast<char>(c));
                numberHanded_ = 1;
            }
            continue;
        }
        if (c == '\0') {
            return hold(at, Held::Limit, Stop::NulByte);
        }
        if (runBytes_ == limits_.run) {
            return hold(at, Held::Limit, Stop::RunTooLong);
        }
        ++runBytes_;
    }
    at_ = size;
    return Held::BlockEnd;
}

void BoundedJsonInput::passOver() {
    if (state_ == State::ExponentDigits) {
        // The exponent's first digit, handed over, stands for all of them: where the parser stops after
        // it, it stops after the last.
        ++tokenBytes_;
        number_.push_back(static_cast<char>(block_[at_]));
        stretches_[(stretchCount_ - 1) % stretches_.size()].lastOffset = blockOffset_ + at_;
        ++at_;
        return;
    }
    do {
        ++at_;
    } while (at_ < block_.size() && isWhitespace(block_[at_]));
}

// A byte that does not fit ends the number: 1.e5 ends before the e, as a fraction needs a digit
// first, and 01 ends after its zero.
BoundedJsonInput::State BoundedJsonInput::afterNumberByte(State state, std::uint8_t c) {
    const bool digit = isDigit(c);
    const bool exponent = c == 'e' || c == 'E';
    switch (state) {
    case State::Minus:
        return !digit ? State::NumberEnds : c == '0' ? State::Zero : State::Whole;
    case State::Zero:
    case State::Whole:
        if (digit && state == State::Whole) {
            return State::Whole;
        }
        return c == '.' ? State::Point : exponent ? State::ExponentMark : State::NumberEnds;
    case State::Point:
    case State::Fraction:
        if (digit) {
            return State::Fraction;
        }
        return exponent && state == State::Fraction ? State::ExponentMark : State::NumberEnds;
    case State::ExponentMark:
        if (c == '+' || c == '-') {
            return State::ExponentSign;
        }
        [[fallthrough]];
    case State::ExponentSign:
    case State::ExponentDigits:
        return digit ? State::ExponentDigits : State::NumberEnds;
    default:
        return State::NumberEnds;
    }
}

// For 1e25, three of the four bytes were handed over. One pair is enough: a digit left out ends
// its stretch, so the end of the next cut number is found only after the parser has read past this
// one.
void BoundedJsonInput::endNumber() {
    state_ = State::Between;
    if (numberHanded_ < number_.size()) {
        cutNumber_.emplace(number_.substr(0, numberHanded_), number_);
    }
}

bool BoundedJsonInput::fetchBlock() {
    if (ended_) {
        return false;
    }
    Result<ByteView> block = nextBlock_();
    if (!block) {
        readFailure_ = block.error();
        endText(Stop::ReadFailed);
        return false;
    }
    // This adds the size of the block just used up, so it must come before block_ is replaced.
    blockOffset_ += block_.size();
    block_ = *block;
    at_ = 0;
    if (block_.empty()) {
        ended_ = true;
        endOffset_ = blockOffset_;
        return false;
    }
    return true;
}

void BoundedJsonInput::endText(Stop why) {
    if (stop_ == Stop::None) {
        stop_ = why;
    }
    ended_ = true;
    // at_ still stands at the byte that ended the text, so the offset is taken before the block is
    // emptied and at_ reset.
    endOffset_ = blockOffset_ + at_;
    blockOffset_ = endOffset_;
    block_ = ByteView();
    at_ = 0;
}

} // namespace ae
