/*
 * Turns query text into a tree in two passes. tokenize cuts the text into words, quoted texts,
 * parentheses and operators, each with its byte offset, and closes the list with an End token;
 * Parser then descends through one method per grammar level, from anyOf to term. An error in the
 * first pass is returned and one in the second is thrown, and parseQuery gives both back as the
 * same variant. Field names and values are not looked up here. Offsets count bytes, which columnOf
 * converts to characters for display.
 */
#include "QuerySyntax.h"

#include "codec/Text.h"

#include <array>

namespace ae {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A "!" counts when "=" follows it directly; elsewhere it is an ordinary character of a word. So
// "a!b" is one word, while "a!=b" is three tokens.
bool isOperatorStart(std::string_view text, std::size_t at) {
    const char c = text[at];
    return c == '=' || c == '<' || c == '>' || c == '~' ||
           (c == '!' && at + 1 < text.size() && text[at + 1] == '=');
}

// Ends a word: a space, a parenthesis, a quote or an operator.
bool endsWord(std::string_view text, std::size_t at) {
    const char c = text[at];
    return isSpace(c) || c == '(' || c == ')' || c == '"' || isOperatorStart(text, at);
}

// For a quoted token, word.text lacks the quotes and escapes, but offset and length cover the
// source with them.
struct Token {
    enum class Type { Word, Quoted, Open, Close, Operator, End };
    Type type = Type::End;
    QueryWord word;
    QueryOp op = QueryOp::Equal;

    // The first byte after the token in the source. term() compares it with the next token's
    // offset to see whether the two touch.
    std::size_t end() const { return word.offset + word.length; }
};

// A quoted "or" has type Quoted, so it does not count as a keyword.
bool isKeyword(const Token& token, std::string_view keyword) {
    return token.type == Token::Type::Word && sameNameInAnyCase(token.word.text, keyword);
}

QueryError errorAt(std::size_t offset, std::size_t length, const char* text,
                   std::vector<TemplateArgument> arguments = {}) {
    return QueryError::of(offset, length, text, std::move(arguments));
}

// Each branch moves `at` forward by at least one byte, which is what ends the loop. The last
// branch can rely on this too: its first character is no space, parenthesis, quote or operator, so
// the word it cuts is not empty.
std::variant<std::vector<Token>, QueryError> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (isSpace(c)) {
            ++at;
            continue;
        }
        Token token;
        token.word.offset = at;
        if (c == '(' || c == ')') {
            token.type = c == '(' ? Token::Type::Open : Token::Type::Close;
            token.word.text = std::string(1, c);
            token.word.length = 1;
            ++at;
        } else if (c == '"') {
            std::size_t next = at + 1;
            while (next < text.size() && text[next] != '"') {
                // The source "a\"b" is six bytes long with its quotes and gives the three
                // characters a"b. A backslash that is the last byte of the text has nothing to
                // escape and is kept, after which the quote counts as unclosed.
                if (text[next] == '\\' && next + 1 < text.size()) {
                    ++next; // the escaped character stands for itself
                }
                token.word.text += text[next++];
            }
            // The error marks the opening quote, since the end of the text would not show which
            // quote is open.
            if (next >= text.size()) {
                return errorAt(at, 1, AE_TRANSLATE_NOOP("ae::QueryError", "a quote that is never closed"));
            }
            token.type = Token::Type::Quoted;
            token.word.length = next + 1 - at;
            at = next + 1;
        } else if (isOperatorStart(text, at)) {
            // The two-character spellings must come first because the first prefix that fits wins:
            // with ">" ahead of ">=", the text ">=3" would become ">" and a stray "=".
            // isOperatorStart has already made sure that one of the seven fits.
            static constexpr std::array<std::pair<std::string_view, QueryOp>, 7> kOperators = {{
                {"!=", QueryOp::NotEqual},
                {"<=", QueryOp::LessOrEqual},
                {">=", QueryOp::GreaterOrEqual},
                {"=", QueryOp::Equal},
                {"<", QueryOp::Less},
                {">", QueryOp::Greater},
                {"~", QueryOp::Contains},
            }};
            for (const auto& [spelling, op] : kOperators) {
                if (text.substr(at).starts_with(spelling)) {
                    token.type = Token::Type::Operator;
                    token.op = op;
                    token.word.text = std::string(spelling);
                    token.word.length = spelling.size();
                    break;
                }
            }
            at += token.word.length;
        } else {
            std::size_t next = at;
            while (next < text.size() && !endsWord(text, next)) {
                ++next;
            }
            token.type = Token::Type::Word;
            token.word.text = std::string(text.substr(at, next - at));
            token.word.length = next - at;
            at = next;
        }
        tokens.push_back(std::move(token));
    }
    // The closing End token has length 0 at the end of the text. The parser peeks at it but does
    // not take it, so next_ stays inside the vector.
    Token end;
    end.word.offset = text.size();
    tokens.push_back(std::move(end));
    return tokens;
}

// Recursive descent over the tokens; an error is thrown as itself and caught in parseQuery.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    // anyOf stops at the first token that cannot continue the expression, so anything but End here
    // is an error: "a)" leaves the ")" over.
    QueryNode query() {
        // Reached for a text of blanks as well, since spaces make no tokens.
        if (peek().type == Token::Type::End) {
            throw errorAt(0, 0, AE_TRANSLATE_NOOP("ae::QueryError", "the query is empty"));
        }
        QueryNode node = anyOf();
        if (peek().type != Token::Type::End) {
            throw unexpected(peek());
        }
        return node;
    }

private:
    const Token& peek() const { return tokens_[next_]; }
    // The reference stays valid after later calls, because tokens_ does not change once the parser
    // is built; negated() and term() hold such references while they read on.
    const Token& take() { return tokens_[next_++]; }

    // "not" passes as an ordinary word here, and negated() sorts it out. A quoted text cannot
    // start a term, and neither can a bare `and` or `or`.
    bool startsTerm(const Token& token) const {
        return token.type == Token::Type::Open ||
               (token.type == Token::Type::Word && !isKeyword(token, "and") && !isKeyword(token, "or"));
    }

    // Picks the message by the token that stands in the way. The default case serves a misplaced
    // keyword: "or a" reports that a term was expected before "or".
    QueryError unexpected(const Token& token) const {
        switch (token.type) {
        case Token::Type::Operator:
            return errorAt(token.word.offset, token.word.length,
                           AE_TRANSLATE_NOOP("ae::QueryError", "expected a field before \"%1\""),
                           {token.word.text});
        case Token::Type::Quoted:
            return errorAt(
                token.word.offset, token.word.length,
                AE_TRANSLATE_NOOP("ae::QueryError",
                                  "a text in quotes stands only after an operator, as name=\"Quick Dart\""));
        case Token::Type::Close:
            return errorAt(token.word.offset, 1,
                           AE_TRANSLATE_NOOP("ae::QueryError", "a \")\" without its \"(\""));
        case Token::Type::End:
            return errorAt(token.word.offset, 0,
                           AE_TRANSLATE_NOOP("ae::QueryError", "the query ends where a term should follow"));
        default:
            return errorAt(token.word.offset, token.word.length,
                           AE_TRANSLATE_NOOP("ae::QueryError", "expected a term before \"%1\""),
                           {token.word.text});
        }
    }

    // A term must follow `keyword`.
    void expectTerm(const Token& keyword) const {
        if (!startsTerm(peek())) {
            // With nothing usable after the keyword, the keyword itself is marked: "a and" gives
            // offset 2 and length 3. In other cases the token that follows is marked, as the
            // second "or" in "a or or".
            if (peek().type == Token::Type::End || peek().type == Token::Type::Close) {
                throw errorAt(keyword.word.offset, keyword.word.length,
                              AE_TRANSLATE_NOOP("ae::QueryError", "\"%1\" needs a term after it"),
                              {keyword.word.text});
            }
            throw unexpected(peek());
        }
    }

    // A lone child is returned as it is, which keeps the rule that And and Or nodes have two or
    // more children. Nested groups are not flattened: "(a or b) or c" is an Or whose first child
    // is an Or.
    static QueryNode joined(QueryNode::Kind kind, std::vector<QueryNode> children) {
        if (children.size() == 1) {
            return std::move(children.front());
        }
        QueryNode node;
        node.kind = kind;
        node.children = std::move(children);
        return node;
    }

    // Each alternative is a whole allOf(), so `and` binds tighter: "a b or c" becomes Or(And(a,
    // b), c).
    QueryNode anyOf() {
        std::vector<QueryNode> alternatives;
        alternatives.push_back(allOf());
        while (isKeyword(peek(), "or")) {
            // take() has moved past the keyword by the time expectTerm peeks, so the check is on
            // the token after it.
            expectTerm(take());
            alternatives.push_back(allOf());
        }
        return joined(QueryNode::Kind::Or, std::move(alternatives));
    }

    QueryNode allOf() {
        std::vector<QueryNode> terms;
        // The start of the query and the inside of a parenthesis arrive here unchecked, so the
        // first token is tested before negated() takes it.
        if (!startsTerm(peek())) {
            throw unexpected(peek());
        }
        terms.push_back(negated());
        while (true) {
            // The keyword is optional: "a b" and "a and b" give the same tree. An `or` does not
            // start a term, so it ends the loop and is left for anyOf().
            if (isKeyword(peek(), "and")) {
                expectTerm(take());
            } else if (!startsTerm(peek())) {
                break;
            }
            terms.push_back(negated());
        }
        return joined(QueryNode::Kind::And, std::move(terms));
    }

    // Must be called with a token that starts a term, which allOf() and expectTerm() check
    // beforehand.
    QueryNode negated() {
        const Token& first = peek();
        if (first.type != Token::Type::Open && !isKeyword(first, "not")) {
            return term();
        }
        // Each "(" and "not" is a level: a term inside kQueryDepthLimit of them is taken, one more is not.
        if (++depth_ > kQueryDepthLimit) {
            throw errorAt(first.word.offset, first.word.length,
                          AE_TRANSLATE_NOOP("ae::QueryError",
                                            "the query nests deeper than %1 parentheses and \"not\"s"),
                          {std::to_string(kQueryDepthLimit)});
        }
        QueryNode node;
        if (isKeyword(first, "not")) {
            expectTerm(take());
            node.kind = QueryNode::Kind::Not;
            // The operand is one negated(), not a whole allOf(), so "not a b" means And(Not(a),
            // b), and "not not a" nests two nodes and uses two levels.
            node.children.push_back(negated());
        } else if (first.type == Token::Type::Open) {
            const Token& open = take();
            // Checked before anyOf(), which would report the ")" as lacking its "(". The mark runs
            // from one parenthesis to the other: "( )" gives length 3.
            if (peek().type == Token::Type::Close) {
                throw errorAt(open.word.offset, peek().end() - open.word.offset,
                              AE_TRANSLATE_NOOP("ae::QueryError", "nothing between \"(\" and \")\""));
            }
            // The group's content replaces the node, so parentheses leave no node of their own in
            // the tree.
            node = anyOf();
            if (peek().type != Token::Type::Close) {
                if (peek().type == Token::Type::End) {
                    throw errorAt(open.word.offset, 1,
                                  AE_TRANSLATE_NOOP("ae::QueryError", "a \"(\" that is never closed"));
                }
                throw unexpected(peek());
            }
            take();
        }
        // Levels are given back on leaving, so groups side by side do not add up: "(a) (b)"
        // reaches depth 1 twice. A throw skips this, which does no harm because the parser is
        // dropped with it.
        --depth_;
        return node;
    }

    QueryNode term() {
        QueryNode node;
        node.field = take().word;
        // A field alone leaves `op` empty, which tells it apart from a comparison.
        if (peek().type != Token::Type::Operator) {
            return node;
        }
        const Token& op = take();
        node.op = op.op;
        node.opWord = op.word;
        const Token& first = peek();
        // Any word will do as a value, keywords included: in name=or the value is "or". With a
        // parenthesis, another operator or the end here, the operator is marked as lacking its
        // value.
        if (first.type != Token::Type::Word && first.type != Token::Type::Quoted) {
            throw errorAt(op.word.offset, op.word.length,
                          AE_TRANSLATE_NOOP("ae::QueryError", "\"%1\" needs a value after it"),
                          {op.word.text});
        }
        node.value.offset = first.word.offset;
        // Starting at the first part's own offset makes the loop take that part unconditionally.
        // After a space the offsets differ, so name=Quick Dart gives the value Quick, and Dart
        // becomes a term of its own.
        std::size_t end = first.word.offset;
        // The parts written together, without a space, are one value.
        while ((peek().type == Token::Type::Word || peek().type == Token::Type::Quoted) &&
               peek().word.offset == end) {
            const Token& part = take();
            // Must run before the part is appended, since the text gathered so far gives the
            // colon's base. For "a:b":c the quoted colon is passed over, and the one in the second
            // part gives 3 + 0 = 3.
            if (part.type == Token::Type::Word && !node.valueColon) {
                if (const std::size_t colon = part.word.text.find(':'); colon != std::string::npos) {
                    node.valueColon = node.value.text.size() + colon;
                }
            }
            node.value.text += part.word.text;
            end = part.end();
        }
        // Counts source bytes, quotes and escapes included, so it can exceed the size of the
        // value's text.
        node.value.length = end - node.value.offset;
        return node;
    }

    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    std::size_t depth_ = 0;
};

} // namespace

// In the UTF-8 text "é=1" the "=" stands at byte 2 and at column 2, because the second byte of "é"
// adds nothing. An offset past the end gives the column just after the text.
std::size_t columnOf(std::string_view text, std::size_t offset) {
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        column += (byte & 0xC0) == 0x80 ? 0 : 1; // continuation bytes belong to the character before
    }
    return column;
}

bool looksLikeQuery(std::string_view text) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Skips the escaped character as tokenize does, so that \" does not end the quoted
            // part. An unclosed quote hides everything after it: "a=b without its closing quote is
            // no query here.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == '=' || c == '<' || c == '>' || c == '~') {
            return true; // "!=" holds "=" too
        }
    }
    return false;
}

std::string_view opText(QueryOp op) {
    switch (op) {
    case QueryOp::Equal:
        return "=";
    case QueryOp::NotEqual:
        return "!=";
    case QueryOp::Less:
        return "<";
    case QueryOp::LessOrEqual:
        return "<=";
    case QueryOp::Greater:
        return ">";
    case QueryOp::GreaterOrEqual:
        return ">=";
    case QueryOp::Contains:
        break;
    }
    return "~";
}

std::variant<QueryNode, QueryError> parseQuery(std::string_view text) {
    std::variant<std::vector<Token>, QueryError> tokens = tokenize(text);
    if (QueryError* error = std::get_if<QueryError>(&tokens)) {
        return *error;
    }
    try {
        // The parser takes over the token vector, while the nodes of the finished tree hold their
        // own strings, so the result does not depend on the parser or on `text`.
        return Parser(std::move(std::get<std::vector<Token>>(tokens))).query();
    } catch (const QueryError& error) {
        return error;
    }
}

} // namespace ae
