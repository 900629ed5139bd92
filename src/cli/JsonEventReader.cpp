/*
 * Turns a JSON document that comes in blocks into calls on a JsonEvents, with the nesting kept on
 * a stack of brackets instead of in recursive calls. Bytes are looked at through peek, which
 * fetches blocks, and consumed through advance, which keeps the line and column. readDocument
 * tracks what may come next, and the token readers fill the shared token_ that the event then
 * receives. A stop at any depth is thrown as Stopped and becomes the return value of read. Nothing
 * resets the position or the open brackets, so a reader serves one document.
 */
#include "JsonEventReader.h"

namespace ae {

namespace {

bool isWhitespace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

// Gives -1 for whatever is no hex digit, kEnd included, so a document that ends inside an escape
// fails like a wrong digit. 'c' gives 12.
int hexValue(int c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

int JsonEventReader::peek() {
    // A loop, since an empty block leaves at_ equal to the size: the next turn then sees ended_
    // and gives kEnd. From there on next_ is not called again, however often the end is peeked at.
    while (at_ == block_.size()) {
        if (ended_) {
            return kEnd;
        }
        Result<ByteView> next = next_();
        if (!next) {
            readFailure_ = next.error();
            stop(Stop::ReadFailed);
        }
        // The old block is let go here. A token may run across blocks because its bytes are copied
        // to token_ as they are consumed.
        block_ = *next;
        at_ = 0;
        ended_ = block_.empty();
    }
    return block_[at_];
}

// Call it only after peek has given a byte: the index into the block is not checked here. "\r\n"
// counts as one line break, as '\n' alone moves the line on.
void JsonEventReader::advance() {
    if (block_[at_++] == '\n') {
        ++line_;
        column_ = 1;
    } else {
        ++column_;
    }
}

int JsonEventReader::skipWhitespace() {
    for (;;) {
        // Most of a run of whitespace lies in the block at hand: passed over here without a call a byte.
        while (at_ < block_.size() && isWhitespace(block_[at_])) {
            advance();
        }
        // The block is used up or the byte is no whitespace. peek may bring in a new block that
        // begins with whitespace, and then the fast loop takes over again.
        if (const int c = peek(); !isWhitespace(c)) {
            return c;
        }
    }
}

// Catches Stopped alone, so an exception thrown by an event passes through to the caller. The
// position and token_ stay as they were at the stop, for the accessors to report.
JsonEventReader::Stop JsonEventReader::read(JsonEvents& events) {
    try {
        readDocument(events);
    } catch (const Stopped& stopped) {
        return stopped.stop;
    }
    return Stop::Done;
}

void JsonEventReader::readDocument(JsonEvents& events) {
    const auto handed = [](bool goOn) {
        if (!goOn) {
            stop(Stop::Refused);
        }
    };
    // A mark that is begun must be complete, or it is not JSON. Its three bytes count as columns,
    // so what follows it starts at column 4.
    if (peek() == 0xEF) {
        readLiteral("\xEF\xBB\xBF");
    }
    // What may come next: a value (or, right after "[", the array's end), a key (or, right after "{", the
    // object's end), the ":" after a key, or the "," or end after a value.
    enum class Expect { Value, ValueOrEnd, Key, KeyOrEnd, Colon, CommaOrEnd };
    Expect expect = Expect::Value;
    for (;;) {
        const int c = skipWhitespace();
        switch (expect) {
        // Reached only right after "[". After a comma the state is Value, where "]" falls to
        // readScalar and is refused, so "[]" passes and "[1,]" does not.
        case Expect::ValueOrEnd:
            if (c == ']') {
                advance();
                open_.pop_back();
                handed(events.endArray());
                expect = Expect::CommaOrEnd;
                break;
            }
            [[fallthrough]];
        case Expect::Value:
            if (c == '[' || c == '{') {
                advance();
                open_.push_back(static_cast<char>(c));
                handed(c == '[' ? events.startArray() : events.startObject());
                expect = c == '[' ? Expect::ValueOrEnd : Expect::KeyOrEnd;
            } else {
                // The first byte is passed on but not consumed; the token readers take it
                // themselves. An empty document comes here with kEnd and is refused.
                readScalar(c, events);
                expect = Expect::CommaOrEnd;
            }
            break;
        case Expect::KeyOrEnd:
            if (c == '}') {
                advance();
                open_.pop_back();
                handed(events.endObject());
                expect = Expect::CommaOrEnd;
                break;
            }
            [[fallthrough]];
        case Expect::Key:
            if (c != '"') {
                notJson();
            }
            readString(true);
            handed(events.key(token_));
            expect = Expect::Colon;
            break;
        case Expect::Colon:
            if (c != ':') {
                notJson();
            }
            advance();
            expect = Expect::Value;
            break;
        case Expect::CommaOrEnd:
            // The outermost value is complete. Reading goes on to the end of the input, so "1 2"
            // is refused at the 2 although an event for the 1 was already handed over.
            if (open_.empty()) {
                if (c != kEnd) {
                    notJson(); // only whitespace may follow the document
                }
                return;
            }
            if (c == ',') {
                advance();
                expect = open_.back() == '[' ? Expect::Value : Expect::Key;
            } else if (c == (open_.back() == '[' ? ']' : '}')) {
                advance();
                // Taken before the pop, which changes what back() refers to. The state stays
                // CommaOrEnd, since a closed array or object is itself a finished value of the one
                // around it.
                const bool array = open_.back() == '[';
                open_.pop_back();
                handed(array ? events.endArray() : events.endObject());
            } else {
                notJson();
            }
            break;
        }
    }
}

void JsonEventReader::readScalar(int first, JsonEvents& events) {
    bool goOn = true;
    switch (first) {
    case '"':
        readString(false);
        goOn = events.string(token_);
        break;
    case 't':
        readLiteral("true");
        goOn = events.boolean(true);
        break;
    case 'f':
        readLiteral("false");
        goOn = events.boolean(false);
        break;
    case 'n':
        readLiteral("null");
        goOn = events.null();
        break;
    default:
        if (first != '-' && !isDigit(first)) {
            notJson();
        }
        readNumber();
        goOn = events.number(token_);
        break;
    }
    if (!goOn) {
        stop(Stop::Refused);
    }
}

// Checks no byte after the literal: in "truex" the event for true is handed over, and readDocument
// then refuses the x.
void JsonEventReader::readLiteral(std::string_view literal) {
    for (const char expected : literal) {
        // char may be signed, and 0xEF would then compare as a negative number and never match the
        // byte from peek.
        if (peek() != static_cast<unsigned char>(expected)) {
            notJson();
        }
        advance();
    }
}

void JsonEventReader::advanceInText() {
    if (++textBytes_ > limits_.text) {
        stop(Stop::TextTooLong);
    }
    advance();
}

void JsonEventReader::readString(bool isKey) {
    // The receiver may have moved the last string out; clearing makes token_ usable again whatever
    // was left in it.
    token_.clear();
    textBytes_ = 0;
    stoppedInKey_ = isKey;
    advance(); // the opening quote
    for (;;) {
        const int c = peek();
        if (c == '"') {
            advance();
            return;
        }
        if (c == kEnd || c < 0x20) {
            notJson(); // a control character is written escaped
        }
        if (c >= 0x80) {
            readUtf8Sequence(static_cast<unsigned>(c));
            continue;
        }
        advanceInText();
        if (c != '\\') {
            token_.push_back(static_cast<char>(c));
            continue;
        }
        const int escaped = peek();
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            token_.push_back(static_cast<char>(escaped));
            break;
        case 'b':
            token_.push_back('\b');
            break;
        case 'f':
            token_.push_back('\f');
            break;
        case 'n':
            token_.push_back('\n');
            break;
        case 'r':
            token_.push_back('\r');
            break;
        case 't':
            token_.push_back('\t');
            break;
        case 'u':
            advanceInText();
            readEscapedCodePoint();
            continue; // its digits were taken
        default:
            notJson();
        }
        // The escaped character is consumed only once it is known to be valid, so a wrong one is
        // reported at its own position.
        advanceInText();
    }
}

void JsonEventReader::readEscapedCodePoint() {
    char32_t codePoint = readHexQuad();
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
        notJson(); // the second half of a surrogate pair without its first
    }
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        // A pair of UTF-16 surrogates, \uD83D\uDE00, stands for one character past U+FFFF.
        for (const char expected : {'\\', 'u'}) {
            if (peek() != expected) {
                notJson();
            }
            advanceInText();
        }
        const char32_t low = readHexQuad();
        if (low < 0xDC00 || low > 0xDFFF) {
            notJson();
        }
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    }
    appendCodePoint(codePoint);
}

char32_t JsonEventReader::readHexQuad() {
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(peek());
        if (digit < 0) {
            notJson();
        }
        value = (value << 4) | static_cast<char32_t>(digit);
        advanceInText();
    }
    return value;
}

void JsonEventReader::readUtf8Sequence(unsigned lead) {
    // The ranges of the second byte rule out overlong forms, surrogates and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // 0x80 to 0xBF can only continue a sequence, and 0xC0 and 0xC1 could only begin an overlong
    // form, so none of them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        notJson();
    }
    token_.push_back(static_cast<char>(lead));
    advanceInText();
    for (std::size_t i = 1; i < length; ++i) {
        const int c = peek();
        if (c == kEnd || static_cast<unsigned>(c) < low || static_cast<unsigned>(c) > high) {
            notJson();
        }
        // Only the second byte has a narrowed range. With ED A0 80, which would be the surrogate
        // U+D800, the A0 already fails against 0x9F.
        low = 0x80;
        high = 0xBF;
        token_.push_back(static_cast<char>(c));
        advanceInText();
    }
}

void JsonEventReader::appendCodePoint(char32_t codePoint) {
    if (codePoint < 0x80) {
        token_.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        token_.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        token_.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        token_.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        token_.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        token_.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        token_.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        token_.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        token_.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        token_.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

void JsonEventReader::readNumber() {
    token_.clear();
    const auto take = [this] {
        // Tested before the byte is added, so a number of exactly the limit passes and token_
        // never grows beyond it.
        if (token_.size() == limits_.number) {
            stop(Stop::NumberTooLong);
        }
        token_.push_back(static_cast<char>(peek()));
        advance();
    };
    const auto takeDigits = [&] {
        if (!isDigit(peek())) {
            notJson();
        }
        while (isDigit(peek())) {
            take();
        }
    };
    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    if (peek() == '-') {
        take();
    }
    // A leading zero stands alone: of "012" only the 0 is taken, and readDocument refuses the 1
    // where it expects a comma or an end.
    if (peek() == '0') {
        take();
    } else {
        takeDigits();
    }
    if (peek() == '.') {
        take();
        takeDigits();
    }
    if (peek() == 'e' || peek() == 'E') {
        take();
        if (peek() == '+' || peek() == '-') {
            take();
        }
        // At least one digit is required here, so "1e" and "1e+" are refused. The first byte that
        // is not part of the number stays unread for readDocument.
        takeDigits();
    }
}

} // namespace ae
