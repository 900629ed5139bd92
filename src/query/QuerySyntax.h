#pragma once

#include "codec/Text.h"
#include "codec/Translatable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ae {

// The words of the query language, without what they name: terms joined by `and` (or by a space between two
// terms), `or` and `not`, with parentheses; a term is FIELD OP VALUE, or a FIELD alone. A VALUE is a word, or
// a text in double quotes in which \" stands for a quote and \\ for a backslash; parts of a value written
// together ("monster:"Tusked Crawler"") are one value. The keywords are taken in any case.
//
// Grammar, loosest first:
//     query   = and { "or" and }
//     and     = not { ["and"] not }
//     not     = "not" not | "(" query ")" | term
//     term    = FIELD [ OP VALUE ]
//     OP      = "=" | "!=" | "<" | "<=" | ">" | ">=" | "~"

// Why a query text cannot be used, and where: the words that go wrong start `offset` bytes into the text and
// run for `length` bytes (0 at the end of the text). `message` is the English that the tool and its JSON say;
// a window says it in the user's language from `textTemplate`, marked with
// AE_TRANSLATE_NOOP("ae::QueryError", ...): what the user typed, the names of fields and tags and the words
// of the query language are plain arguments, the reasons of a tag that a value did not pick templates of
// their own.
struct QueryError {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string message; // UTF-8
    // Whether the words are wrong (the syntax, a field or an operator) rather than a value that names nothing
    // (a tag, a number): the command line's usage error against its failure.
    bool usage = true;
    TextTemplate textTemplate{};

    // The error whose message is `text` filled with `arguments`, a value that it quotes cut to its first
    // characters and its size when it is long.
    static QueryError of(std::size_t offset, std::size_t length, const char* text,
                         std::vector<TemplateArgument> arguments = {}, bool usage = true) {
        TextTemplate filledFrom{text, std::move(arguments)};
        std::string english = filledQuotingValues(filledFrom);
        return {offset, length, std::move(english), usage, std::move(filledFrom)};
    }
};

// The column, counted in characters from 1, at which the byte `offset` of a UTF-8 text stands.
std::size_t columnOf(std::string_view text, std::size_t offset);

// Whether a filter text is a query rather than a part of a name or a TagId: it holds one of the operators
// = != < <= > >= ~ outside double quotes. Spaces, parentheses and words such as "or" alone do not make one.
bool looksLikeQuery(std::string_view text);

enum class QueryOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains };

// "=", "!=", ...
std::string_view opText(QueryOp op);

// A run of the query text: its words, and where they stand.
struct QueryWord {
    std::string text; // a quoted text without its quotes and escapes
    std::size_t offset = 0;
    std::size_t length = 0;
};

// One node of a parsed query.
struct QueryNode {
    enum class Kind { And, Or, Not, Term };
    Kind kind = Kind::Term;
    std::vector<QueryNode> children; // And and Or: two or more; Not: one

    // A term: the field, and for FIELD OP VALUE the operator and the value.
    QueryWord field;
    std::optional<QueryOp> op;
    QueryWord opWord;
    QueryWord value;
    // Where in the value's text the first ":" outside quotes stands, if one does (uses=KIND:VALUE).
    std::optional<std::size_t> valueColon;
};

// How deep parentheses and `not` may nest: a term inside this many of them is taken.
inline constexpr std::size_t kQueryDepthLimit = 64;

// The parsed query, or why the text is none; an empty text is none.
std::variant<QueryNode, QueryError> parseQuery(std::string_view text);

} // namespace ae
