#include "BoundedJsonInput.h"

#include <algorithm>

namespace ae {

namespace {

bool isWhitespace(std::uint8_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

// A byte after which whitespace parts nothing: the next token could not run on into it.
bool isStructural(std::uint8_t c) {
    return c == '[' || c == ']' || c == '{' || c == '}' || c == ',' || c == ':';
}

} // namespace

std::string_view BoundedJsonInput::tokenBeginning() const {
    return stop_ == Stop::TextTooLong ? std::string_view(textBeginning_) : std::string_view(number_);
}

BoundedJsonInput::Place BoundedJsonInput::placeOfParserPosition(std::size_t position) const {
    if (position == 0) {
        return {};
    }
    const std::uint64_t index = position - 1;
    if (index >= handed_) {
        return endPlace_;
    }
    // The parser reads at most one byte ahead of where it stops.
    const std::uint64_t oldestKept = handed_ > recent_.size() ? handed_ - recent_.size() : 0;
    return recent_[std::max(index, oldestKept) % recent_.size()];
}

void BoundedJsonInput::prepare() {
    ready_ = true;
    for (;;) {
        if (at_ == block_.size() && !fetchBlock()) {
            if (state_ >= State::Minus && stop_ == Stop::None) {
                endNumber();
            }
            next_ = kEnd;
            return;
        }
        const std::uint8_t c = block_[at_];
        switch (state_) {
        case State::InText:
            if (c == '"') {
                state_ = State::Between;
                spaceParts_ = false;
                hand(c);
                return;
            }
            [[fallthrough]];
        case State::InEscape:
            if (++tokenBytes_ > limits_.text) {
                endText(Stop::TextTooLong);
                continue;
            }
            // A backslash escapes the byte after it, which then ends nothing.
            state_ = state_ == State::InText && c == '\\' ? State::InEscape : State::InText;
            if (textBeginning_.size() < kBeginningKept) {
                textBeginning_.push_back(static_cast<char>(c));
            }
            hand(c);
            return;
        case State::Between:
            break;
        default: {
            const bool cutShort = state_ == State::ExponentDigits;
            if (continuesNumber(c)) {
                if (++tokenBytes_ > limits_.number) {
                    endText(Stop::NumberTooLong);
                    continue;
                }
                number_.push_back(static_cast<char>(c));
                if (cutShort) {
                    passOver();
                    continue;
                }
                hand(c);
                return;
            }
            endNumber();
            break;
        }
        }
        // Between strings and numbers.
        if (isWhitespace(c)) {
            if (!spaceParts_) {
                do {
                    passOver();
                } while (at_ < block_.size() && isWhitespace(block_[at_]));
                continue;
            }
            spaceParts_ = false; // the rest of the run parts nothing more
        } else if (c == '"' || c == '-' || isDigit(c)) {
            tokenBytes_ = c == '"' ? 0 : 1;
            runBytes_ = 0;
            if (c == '"') {
                state_ = State::InText;
                textBeginning_.clear();
            } else {
                state_ = c == '-' ? State::Minus : c == '0' ? State::Zero : State::Whole;
                number_.assign(1, static_cast<char>(c));
                spaceParts_ = true;
            }
            hand(c);
            return;
        } else if (c == '\0') {
            endText(Stop::NulByte);
            continue;
        } else {
            spaceParts_ = !isStructural(c);
        }
        if (++runBytes_ > limits_.run) {
            endText(Stop::RunTooLong);
            continue;
        }
        hand(c);
        return;
    }
}

bool BoundedJsonInput::continuesNumber(std::uint8_t c) {
    const bool digit = isDigit(c);
    switch (state_) {
    case State::Minus:
        if (!digit) {
            return false;
        }
        state_ = c == '0' ? State::Zero : State::Whole;
        return true;
    case State::Whole:
        if (digit) {
            return true;
        }
        [[fallthrough]];
    case State::Zero:
        if (c == '.') {
            state_ = State::Point;
            return true;
        }
        if (c == 'e' || c == 'E') {
            state_ = State::ExponentMark;
            return true;
        }
        return false;
    case State::Point:
        if (!digit) {
            return false;
        }
        state_ = State::Fraction;
        return true;
    case State::Fraction:
        if (digit) {
            return true;
        }
        if (c == 'e' || c == 'E') {
            state_ = State::ExponentMark;
            return true;
        }
        return false;
    case State::ExponentMark:
        if (c == '+' || c == '-') {
            state_ = State::ExponentSign;
            return true;
        }
        [[fallthrough]];
    case State::ExponentSign:
        if (!digit) {
            return false;
        }
        state_ = State::ExponentDigits;
        return true;
    case State::ExponentDigits:
        return digit;
    default:
        return false;
    }
}

void BoundedJsonInput::endNumber() {
    state_ = State::Between;
    lastNumber_ = number_;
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
    block_ = *block;
    at_ = 0;
    if (block_.empty()) {
        ended_ = true;
        endPlace_ = place_;
        return false;
    }
    return true;
}

void BoundedJsonInput::hand(std::uint8_t byte) {
    next_ = byte;
    recent_[handed_ % recent_.size()] = place_;
    passOver();
}

void BoundedJsonInput::passOver() {
    if (block_[at_++] == '\n') {
        ++place_.line;
        place_.column = 1;
    } else {
        ++place_.column;
    }
}

void BoundedJsonInput::endText(Stop why) {
    if (stop_ == Stop::None) {
        stop_ = why;
    }
    ended_ = true;
    endPlace_ = place_;
    block_ = ByteView();
    at_ = 0;
}

} // namespace ae
