#include "Query.h"

#include "artifact/ArtifactForm.h"
#include "artifact/EffectModifierValue.h"
#include "artifact/NameMatch.h"
#include "codec/Text.h"
#include "query/InstallProblems.h"
#include "query/TagPick.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace ae {

namespace {

// What a term asks of a row.
enum class Test : std::uint8_t {
    Flag,      // the bit `mask` of the word at `offset` is on
    Word,      // the 16-bit word at `offset` lies in [lo, hi]
    RangeEnd,  // the last value of the range that starts at `startOffset`, as the window shows it, lies in
               // [lo, hi]
    Reference, // the TagId at `offset` is one of `ids` (or no tag, when `noTag`)
    Rows,      // the row is one of `rows`
    Name,      // the entry's name equals or holds `needle`
    TagIdText, // the entry's TagId text equals `needle`, or holds it in any case
    Source,    // the entry comes from `source`
    Path,      // the loose file's path equals or holds `needle`
    Row,       // the row's number lies in [lo, hi]
    UsedBy,    // the number of artifacts that refer to the entry lies in [lo, hi]
};

struct Term {
    Test test = Test::Row;
    bool negate = false;         // the answer turned round: !=, =off
    bool onDefinition = false;   // a row whose bytes cannot be read matches none
    std::size_t offset = 0;      // in the definition
    std::size_t startOffset = 0; // RangeEnd: the range's start, in the definition
    std::uint16_t mask = 0;
    std::int64_t lo = 0;
    std::int64_t hi = -1;
    std::vector<std::uint32_t> ids; // TagId words, sorted
    bool noTag = false;
    std::vector<bool> rows;
    bool contains = false; // Name, TagIdText, Path: ~ rather than =
    std::string needle;    // Name and ~: in the matching rule's small letters; Path ~: in small ASCII letters
    EntrySource source = EntrySource::Archive;
};

struct Node {
    QueryNode::Kind kind = QueryNode::Kind::Term;
    std::uint32_t first = 0; // And, Or, Not: where the children's indices start in `children`
    std::uint32_t count = 0;
    std::uint32_t term = 0; // Term: its index in `terms`
};

// A name as the list shows it, without copying: "No Tag" for a name whose first four bytes are all 0 or
// all FF (NoTagCheck), otherwise the bytes up to the first NUL.
std::string_view shownName(const std::array<std::uint8_t, 32>& name) {
    const auto* chars = reinterpret_cast<const char*>(name.data());
    const bool allZero = name[0] == 0 && name[1] == 0 && name[2] == 0 && name[3] == 0;
    const bool allFF = name[0] == 0xFF && name[1] == 0xFF && name[2] == 0xFF && name[3] == 0xFF;
    if (allZero || allFF) {
        return "No Tag";
    }
    const void* nul = std::memchr(chars, 0, name.size());
    return {chars,
            nul == nullptr ? name.size() : static_cast<std::size_t>(static_cast<const char*>(nul) - chars)};
}

bool holdsFolded(std::string_view text, std::string_view foldedNeedle) {
    return foldCase(text).find(foldedNeedle) != std::string::npos;
}

// Flags, `problem`: on or off as `set` takes them.
std::optional<bool> onOrOff(std::string_view value) {
    for (const char* on : {"on", "true", "yes", "1"}) {
        if (sameNameInAnyCase(value, on)) {
            return true;
        }
    }
    for (const char* off : {"off", "false", "no", "0"}) {
        if (sameNameInAnyCase(value, off)) {
            return false;
        }
    }
    return std::nullopt;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as a comparison takes it: digits with at most one point (".5" and "5." too), as the window's
// fields take them, with a minus before them and an exponent after them allowed (-3, 1e308, 2.5E-1). Every
// number is a value, however large or small: one beyond a double's range is infinite, so that a comparison
// with it that no value can meet selects no row and one that every value meets selects them all, as a
// comparison with any number beyond a field's values does; one too small for a double is 0.
std::optional<double> comparedNumber(std::string_view text) {
    std::string_view rest = text;
    const bool negative = rest.starts_with('-');
    rest.remove_prefix(negative ? 1 : 0);
    const std::size_t mantissaEnd = std::min(rest.find_first_of("eE"), rest.size());
    const std::string_view mantissa = rest.substr(0, mantissaEnd);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    const auto allDigits = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(), isDigit);
    };
    if (!allDigits(whole) || !allDigits(fraction) || whole.size() + fraction.size() == 0) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (mantissaEnd < rest.size()) {
        std::string_view digits = rest.substr(mantissaEnd + 1);
        const bool negativeExponent = digits.starts_with('-');
        digits.remove_prefix(digits.starts_with('-') || digits.starts_with('+') ? 1 : 0);
        if (digits.empty() || !allDigits(digits)) {
            return std::nullopt;
        }
        for (const char digit : digits) {
            exponent =
                std::min<std::int64_t>(exponent * 10 + (digit - '0'), 1'000'000); // far past any double
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Past a double's range above when the first digit that is not 0 stands at a positive power of ten,
        // below it otherwise.
        const std::size_t leading = whole.find_first_not_of('0');
        const std::size_t firstInFraction = fraction.find_first_not_of('0');
        const bool large = leading != std::string_view::npos
                               ? static_cast<std::int64_t>(whole.size() - leading) + exponent > 0
                               : firstInFraction != std::string_view::npos &&
                                     exponent - static_cast<std::int64_t>(firstInFraction) > 0;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The whole numbers in [lo, hi] for which `number OP value` holds; = and != both give the range of =.
std::pair<std::int64_t, std::int64_t> wholeRange(QueryOp op, double value) {
    constexpr double kFar = 1e15; // beyond every value of a field
    const double v = std::clamp(value, -kFar, kFar);
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
    const auto floor = static_cast<std::int64_t>(std::floor(v));
    const auto ceil = static_cast<std::int64_t>(std::ceil(v));
    switch (op) {
    case QueryOp::Less:
        return {kLowest, ceil - 1};
    case QueryOp::LessOrEqual:
        return {kLowest, floor};
    case QueryOp::Greater:
        return {floor + 1, kHighest};
    case QueryOp::GreaterOrEqual:
        return {ceil, kHighest};
    default:
        return floor == ceil ? std::pair{floor, floor} : std::pair<std::int64_t, std::int64_t>{1, 0};
    }
}

// The value that `show` prints for an effect modifier's two bytes (whole part, fraction in 255ths) as a
// word, read back as a number.
double shownModifier(std::uint32_t word) {
    const std::array<std::uint8_t, 2> pair = {static_cast<std::uint8_t>(word >> 8),
                                              static_cast<std::uint8_t>(word & 0xFF)};
    const std::string text = EM_dataToString(pair);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The first word (0 to 65536) whose shown value passes `above`: the shown values never fall as the word
// rises (the fraction counts 255ths, so FF and the next whole part's 00 show alike).
template <typename Above>
std::int64_t firstWordWhere(Above above) {
    std::uint32_t low = 0;
    std::uint32_t high = 0x10000;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (above(shownModifier(middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// The words of an effect modifier whose shown value stands to `value` as `op` says; = and != both give the
// words of =.
std::pair<std::int64_t, std::int64_t> modifierRange(QueryOp op, double value) {
    const std::int64_t atLeast = firstWordWhere([value](double shown) { return shown >= value; });
    const std::int64_t above = firstWordWhere([value](double shown) { return shown > value; });
    switch (op) {
    case QueryOp::Less:
        return {0, atLeast - 1};
    case QueryOp::LessOrEqual:
        return {0, above - 1};
    case QueryOp::Greater:
        return {above, 0xFFFF};
    case QueryOp::GreaterOrEqual:
        return {atLeast, 0xFFFF};
    default:
        return {atLeast, above - 1};
    }
}

// What a term's FIELD names, besides the fields of the table.
enum class Subject { Field, Name, TagId, Row, Source, Path, Uses, Problem, UsedBy };

struct NamedSubject {
    std::string_view name;
    Subject subject;
};

constexpr std::array<NamedSubject, 7> kArtifactSubjects = {{{"name", Subject::Name},
                                                            {"tagId", Subject::TagId},
                                                            {"row", Subject::Row},
                                                            {"source", Subject::Source},
                                                            {"path", Subject::Path},
                                                            {"uses", Subject::Uses},
                                                            {"problem", Subject::Problem}}};
constexpr std::array<NamedSubject, 5> kTagSubjects = {{{"name", Subject::Name},
                                                       {"tagId", Subject::TagId},
                                                       {"source", Subject::Source},
                                                       {"row", Subject::Row},
                                                       {"usedBy", Subject::UsedBy}}};

// "a, b and c": the names as they are, joined by a template that a window translates.
TemplateArgument joinedNames(const std::vector<std::string>& names) {
    if (names.size() < 2) {
        return names.empty() ? std::string() : names.front();
    }
    std::string most;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        most += (i == 0 ? "" : ", ") + names[i];
    }
    return TextTemplate{AE_TRANSLATE_NOOP("ae::QueryError", "%1 and %2"), {most, names.back()}};
}

// What a term's field is and which operators it takes, for a message: "a flag: it stands alone, ...".
TemplateArgument what(const char* text, std::vector<TemplateArgument> arguments = {}) {
    return TextTemplate{text, std::move(arguments)};
}

} // namespace

struct Query::Compiled {
    const Tags* tags = nullptr;
    const ArtifactTables* tables = nullptr;
    std::optional<TagKind> kind; // none: the artifacts
    std::vector<Node> nodes;
    std::vector<std::uint32_t> children;
    std::vector<Term> terms;
    std::uint32_t root = 0;

    TagKind rowKind() const { return kind.value_or(TagKind::Arti); }
    std::size_t rowCount() const { return tags->entries(rowKind()).size(); }

    bool eval(std::uint32_t index, std::size_t row) const {
        const Node& node = nodes[index];
        switch (node.kind) {
        case QueryNode::Kind::And:
            for (std::uint32_t i = 0; i < node.count; ++i) {
                if (!eval(children[node.first + i], row)) {
                    return false;
                }
            }
            return true;
        case QueryNode::Kind::Or:
            for (std::uint32_t i = 0; i < node.count; ++i) {
                if (eval(children[node.first + i], row)) {
                    return true;
                }
            }
            return false;
        case QueryNode::Kind::Not:
            return !eval(children[node.first], row);
        case QueryNode::Kind::Term:
            break;
        }
        return evalTerm(terms[node.term], row);
    }

    // The rows of a block, as 0 or 1 each: the query is asked of a block of rows at a time, each node and
    // term over the whole block in one loop, so that the cost of walking the query is shared by its rows and
    // a term's loop reads its field of row after row.
    static constexpr std::size_t kBlock = 128;
    using Mask = std::array<std::uint8_t, kBlock>;

    void evalBlock(std::uint32_t index, std::size_t first, std::size_t count, Mask& out) const {
        const Node& node = nodes[index];
        switch (node.kind) {
        case QueryNode::Kind::And:
        case QueryNode::Kind::Or: {
            const bool all = node.kind == QueryNode::Kind::And;
            evalBlock(children[node.first], first, count, out);
            Mask next;
            for (std::uint32_t i = 1; i < node.count; ++i) {
                evalBlock(children[node.first + i], first, count, next);
                for (std::size_t k = 0; k < count; ++k) {
                    out[k] = static_cast<std::uint8_t>(all ? out[k] & next[k] : out[k] | next[k]);
                }
            }
            return;
        }
        case QueryNode::Kind::Not:
            evalBlock(children[node.first], first, count, out);
            for (std::size_t k = 0; k < count; ++k) {
                out[k] ^= 1;
            }
            return;
        case QueryNode::Kind::Term:
            break;
        }
        termBlock(terms[node.term], first, count, out);
    }

    // One term over a block: the tests of the definitions' fields in loops of their own over the table's
    // decoded columns, which hold a few bytes a row rather than each row's whole definition; the others row
    // by row as evalTerm asks them.
    void termBlock(const Term& term, std::size_t first, std::size_t count, Mask& out) const {
        const DefinitionTable& table = tables->definitions;
        if (term.onDefinition && first + count <= table.size()) {
            // What the loops read is copied first: the mask's bytes may stand for anything to the compiler,
            // which would otherwise read the term again after each row.
            switch (term.test) {
            case Test::Flag:
                fill(term, first, count, out,
                     [words = table.words(term.offset).data(), mask = term.mask](std::size_t row) {
                         return (words[row] & mask) != 0;
                     });
                return;
            case Test::Word:
                fill(term, first, count, out,
                     [words = table.words(term.offset).data(), lo = term.lo, hi = term.hi](std::size_t row) {
                         return lo <= words[row] && words[row] <= hi;
                     });
                return;
            case Test::RangeEnd:
                fill(term, first, count, out,
                     [firsts = table.words(term.startOffset).data(), counts = table.words(term.offset).data(),
                      lo = term.lo, hi = term.hi](std::size_t row) {
                         const std::int64_t last = shownLastCharge(firsts[row], counts[row]);
                         return lo <= last && last <= hi;
                     });
                return;
            case Test::Reference: {
                const std::uint32_t* const ids = table.tagIdWords(term.offset).data();
                // A TagId whose four bytes are all 0 or all FF is no tag, whichever order its word holds
                // them in.
                const auto isNoTag = [](std::uint32_t id) {
                    return id == 0 || id == 0xFFFFFFFFu;
                };
                if (term.ids.size() == 1) {
                    fill(term, first, count, out,
                         [ids, wanted = term.ids.front(), noTag = term.noTag, isNoTag](std::size_t row) {
                             return isNoTag(ids[row]) ? noTag : ids[row] == wanted;
                         });
                } else {
                    fill(term, first, count, out,
                         [ids, &wanted = term.ids, noTag = term.noTag, isNoTag](std::size_t row) {
                             return isNoTag(ids[row])
                                        ? noTag
                                        : std::binary_search(wanted.begin(), wanted.end(), ids[row]);
                         });
                }
                return;
            }
            default:
                break;
            }
        }
        for (std::size_t k = 0; k < count; ++k) {
            out[k] = evalTerm(term, first + k);
        }
    }

    // out[k] = what `passes` says of row first + k, turned round for a negated term, and 0 for a row whose
    // bytes were not read.
    template <typename Passes>
    void fill(const Term& term, std::size_t first, std::size_t count, Mask& out, Passes passes) const {
        const DefinitionTable& table = tables->definitions;
        const std::uint8_t flip = term.negate ? 1 : 0;
        if (table.allRead()) {
            for (std::size_t k = 0; k < count; ++k) {
                out[k] = static_cast<std::uint8_t>((passes(first + k) ? 1 : 0) ^ flip);
            }
            return;
        }
        for (std::size_t k = 0; k < count; ++k) {
            out[k] = static_cast<std::uint8_t>(((passes(first + k) ? 1 : 0) ^ flip) &
                                               (table.isRead(first + k) ? 1 : 0));
        }
    }

    bool evalTerm(const Term& term, std::size_t row) const {
        const DefinitionTable& table = tables->definitions;
        if (term.onDefinition && (row >= table.size() || !table.isRead(row))) {
            return false;
        }
        return passes(term, row) != term.negate;
    }

    bool passes(const Term& term, std::size_t row) const {
        const DefinitionTable& table = tables->definitions;
        switch (term.test) {
        case Test::Flag:
            return (readBig16(table.definition(row), term.offset) & term.mask) != 0;
        case Test::Word: {
            const std::int64_t word = readBig16(table.definition(row), term.offset);
            return term.lo <= word && word <= term.hi;
        }
        case Test::RangeEnd: {
            const ByteView bytes = table.definition(row);
            const std::int64_t last =
                shownLastCharge(readBig16(bytes, term.startOffset), readBig16(bytes, term.offset));
            return term.lo <= last && last <= term.hi;
        }
        case Test::Reference: {
            TagId id;
            std::memcpy(id.bytes.data(), table.definition(row).data() + term.offset, id.bytes.size());
            return id.isNoTag() ? term.noTag
                                : std::binary_search(term.ids.begin(), term.ids.end(), id.word());
        }
        case Test::Rows:
            return row < term.rows.size() && term.rows[row];
        case Test::Name: {
            const std::string_view name = shownName(tags->entry(rowKind(), row).name);
            return term.contains ? holdsFolded(name, term.needle) : foldCase(name) == term.needle;
        }
        case Test::TagIdText: {
            const std::string text = Tags::NoTagCheck(tags->entry(rowKind(), row).tagId.bytes);
            return term.contains ? holdsFolded(text, term.needle) : text == term.needle;
        }
        case Test::Source:
            return tags->sourceOf(rowKind(), row) == term.source;
        case Test::Path: {
            const TagEntry& entry = tags->entry(rowKind(), row);
            if (!entry.isLocal()) {
                return false;
            }
            const std::string path = utf8WithReplacement(tags->globals().relativeToRoot(entry.path()));
            return term.contains ? inSmallLetters(path).find(term.needle) != std::string::npos
                                 : path == term.needle;
        }
        case Test::Row:
            return term.lo <= static_cast<std::int64_t>(row) && static_cast<std::int64_t>(row) <= term.hi;
        case Test::UsedBy: {
            const auto count = static_cast<std::int64_t>(
                tables->usedBy.artifactCount(rowKind(), tags->entry(rowKind(), row).tagId));
            return term.lo <= count && count <= term.hi;
        }
        }
        return false;
    }
};

namespace {

// Binds a parsed query to the catalogue and its tables; an error is thrown as itself.
class Binder {
public:
    Binder(Query::Compiled& compiled) : out_(compiled) {}

    std::uint32_t bind(const QueryNode& node) {
        Node bound;
        bound.kind = node.kind;
        if (node.kind == QueryNode::Kind::Term) {
            bound.term = static_cast<std::uint32_t>(out_.terms.size());
            out_.terms.push_back(bindTerm(node));
        } else {
            std::vector<std::uint32_t> children;
            for (const QueryNode& child : node.children) {
                children.push_back(bind(child));
            }
            bound.first = static_cast<std::uint32_t>(out_.children.size());
            bound.count = static_cast<std::uint32_t>(children.size());
            out_.children.insert(out_.children.end(), children.begin(), children.end());
        }
        out_.nodes.push_back(bound);
        return static_cast<std::uint32_t>(out_.nodes.size() - 1);
    }

private:
    [[noreturn]] static void fail(const QueryWord& at, const char* text,
                                  std::vector<TemplateArgument> arguments, bool usage = true) {
        throw QueryError::of(at.offset, at.length, text, std::move(arguments), usage);
    }

    const Tags& tags() const { return *out_.tags; }
    bool ofArtifacts() const { return !out_.kind; }

    // Every name that FIELD may be, for suggestions and for the message of a name that is none.
    std::vector<std::string> fieldNames() const {
        std::vector<std::string> names;
        if (!ofArtifacts()) {
            for (const NamedSubject& named : kTagSubjects) {
                names.emplace_back(named.name);
            }
            return names;
        }
        for (const NamedSubject& named : kArtifactSubjects) {
            names.emplace_back(named.name);
        }
        for (FieldId id : kFormFields) {
            names.emplace_back(field(id).name);
        }
        return names;
    }

    [[noreturn]] void unknownField(const QueryWord& word) const {
        std::vector<NameCandidate> candidates;
        const std::vector<std::string> names = fieldNames();
        for (const std::string& name : names) {
            candidates.push_back({{}, name});
        }
        const NameMatcher matcher(std::move(candidates));
        const std::string_view typed = word.text;
        const std::string_view shortName =
            typed.substr(typed.find('.') == std::string_view::npos ? 0 : typed.find('.') + 1);
        if (ofArtifacts() && sameNameInAnyCase(typed, "usedBy")) {
            fail(
                word,
                AE_TRANSLATE_NOOP(
                    "ae::QueryError",
                    "no field is called \"%1\"; usedBy is asked of the tags of a kind, not of the artifacts"),
                {word.text});
        }
        if (const std::vector<std::size_t> near = matcher.closest(shortName, 1); !near.empty()) {
            fail(word, AE_TRANSLATE_NOOP("ae::QueryError", "no field is called \"%1\" (did you mean %2?)"),
                 {word.text, names[near.front()]});
        }
        if (ofArtifacts()) {
            fail(word,
                 AE_TRANSLATE_NOOP(
                     "ae::QueryError",
                     "no field is called \"%1\"; the fields are the names of the JSON form "
                     "(cannotBeHolstered, collection, initialCharges, stone, ...), and name, tagId, row, "
                     "source, path, uses and problem"),
                 {word.text});
        }
        fail(word, AE_TRANSLATE_NOOP("ae::QueryError", "no field is called \"%1\"; a tag's fields are %2"),
             {word.text, joinedNames(names)});
    }

    std::optional<Subject> subjectNamed(std::string_view name) const {
        if (ofArtifacts()) {
            for (const NamedSubject& named : kArtifactSubjects) {
                if (sameNameInAnyCase(named.name, name)) {
                    return named.subject;
                }
            }
            return std::nullopt;
        }
        for (const NamedSubject& named : kTagSubjects) {
            if (sameNameInAnyCase(named.name, name)) {
                return named.subject;
            }
        }
        return std::nullopt;
    }

    // The operators a field takes, for a message: "a flag: it stands alone, or takes = or != with on or off".
    [[noreturn]] static void wrongOperator(const QueryNode& node, const TemplateArgument& description) {
        fail(node.op ? node.opWord : node.field, AE_TRANSLATE_NOOP("ae::QueryError", "%1 is %2"),
             {node.field.text, description});
    }

    static std::string latin1Value(const QueryNode& node, std::string_view value) {
        const std::optional<std::string> latin1 = utf8ToLatin1(value);
        if (!latin1) {
            fail(node.value,
                 AE_TRANSLATE_NOOP("ae::QueryError", "%1: \"%2\" has characters that a tag cannot hold"),
                 {node.field.text, node.value.text}, false);
        }
        return *latin1;
    }

    static double numberValue(const QueryNode& node) {
        const std::optional<double> number = comparedNumber(node.value.text);
        if (!number) {
            fail(node.value, AE_TRANSLATE_NOOP("ae::QueryError", "%1: \"%2\" is not a number"),
                 {node.field.text, node.value.text}, false);
        }
        return *number;
    }

    static bool isComparison(const QueryNode& node) { return node.op && *node.op != QueryOp::Contains; }
    static bool isEquality(const QueryNode& node) {
        return node.op && (*node.op == QueryOp::Equal || *node.op == QueryOp::NotEqual);
    }
    static bool isNegated(const QueryNode& node) { return node.op && *node.op == QueryOp::NotEqual; }

    // A flag or `problem`: alone, or = and != with on or off.
    static bool onOffTerm(const QueryNode& node, const TemplateArgument& subject) {
        if (!node.op) {
            return true;
        }
        if (!isEquality(node)) {
            wrongOperator(node,
                          what(AE_TRANSLATE_NOOP("ae::QueryError",
                                                 "%1: it stands alone, or takes = or != with on or off"),
                               {subject}));
        }
        const std::optional<bool> on = onOrOff(node.value.text);
        if (!on) {
            fail(node.value,
                 AE_TRANSLATE_NOOP("ae::QueryError",
                                   "%1: \"%2\" is not on or off (also true/false, yes/no, 1/0)"),
                 {node.field.text, node.value.text}, false);
        }
        return *on != isNegated(node);
    }

    static void numberRange(const QueryNode& node, Term& term) {
        if (!node.op) {
            fail(node.field, AE_TRANSLATE_NOOP("ae::QueryError", "%1 needs an operator and a value, as %1>3"),
                 {node.field.text});
        }
        if (!isComparison(node)) {
            wrongOperator(node,
                          what(AE_TRANSLATE_NOOP("ae::QueryError", "a number: it takes = != < <= > >=")));
        }
        std::tie(term.lo, term.hi) = wholeRange(*node.op, numberValue(node));
        term.negate = isNegated(node);
    }

    Term bindTerm(const QueryNode& node) {
        if (const std::optional<Subject> subject = subjectNamed(node.field.text)) {
            return bindSubject(node, *subject);
        }
        const std::optional<FieldId> named = ofArtifacts() ? fieldNamed(node.field.text) : std::nullopt;
        if (!named) {
            unknownField(node.field);
        }
        return bindField(node, *named);
    }

    Term bindField(const QueryNode& node, FieldId id) {
        const Field& target = field(id);
        Term term;
        term.onDefinition = true;
        term.offset = target.offset;
        switch (target.kind) {
        case FieldKind::Flag:
            term.test = Test::Flag;
            term.mask = target.mask;
            term.negate = !onOffTerm(node, what(AE_TRANSLATE_NOOP("ae::QueryError", "a flag")));
            return term;
        case FieldKind::Number:
            if (target.number.codec == NumberRule::Codec::LastOfRange) {
                term.test = Test::RangeEnd;
                term.startOffset = field(target.number.rangeStart).offset;
            } else {
                term.test = Test::Word;
            }
            numberRange(node, term);
            return term;
        case FieldKind::Modifier:
            if (!node.op) {
                fail(node.field,
                     AE_TRANSLATE_NOOP("ae::QueryError", "%1 needs an operator and a value, as %1>1"),
                     {node.field.text});
            }
            if (!isComparison(node)) {
                wrongOperator(node, what(AE_TRANSLATE_NOOP("ae::QueryError",
                                                           "an effect modifier: it takes = != < <= > >=")));
            }
            term.test = Test::Word;
            std::tie(term.lo, term.hi) = modifierRange(*node.op, numberValue(node));
            term.negate = isNegated(node);
            return term;
        case FieldKind::Reference:
            bindReference(node, id, term);
            return term;
        default:
            fail(node.field,
                 AE_TRANSLATE_NOOP(
                     "ae::QueryError",
                     "%1 holds the nine effect modifiers; ask of each by its own name, as stone>1"),
                 {node.field.text});
        }
    }

    void bindReference(const QueryNode& node, FieldId id, Term& term) {
        const TagKind kind = field(id).refersTo;
        term.test = Test::Reference;
        if (!node.op || (!isEquality(node) && *node.op != QueryOp::Contains)) {
            wrongOperator(
                node, what(AE_TRANSLATE_NOOP("ae::QueryError",
                                             "a reference: it takes = or != with a %1 or \"No Tag\", or ~ "
                                             "with a part of its TagId or name"),
                           {kindNounText(kind)}));
        }
        const std::string value = latin1Value(node, node.value.text);
        if (*node.op == QueryOp::Contains) {
            const std::string needle = foldCase(value);
            for (const TagEntry& entry : tags().entries(kind)) {
                if (!entry.tagId.isNoTag() && (holdsFolded(shownName(entry.name), needle) ||
                                               holdsFolded(Tags::NoTagCheck(entry.tagId.bytes), needle))) {
                    term.ids.push_back(entry.tagId.word());
                }
            }
            for (const TagId& referred : out_.tables->usedBy.referredIds(kind)) {
                if (!tags().firstEntryWithTagId(kind, referred) && holdsFolded(referred.chars(), needle)) {
                    term.ids.push_back(referred.word());
                }
            }
            term.noTag = holdsFolded("No Tag", needle);
        } else if (sameNameInAnyCase(value, "No Tag")) {
            term.noTag = true;
        } else {
            const std::array<TagKind, 1> kinds = {kind};
            const auto picked = pickTag(tags(), out_.tables->usedBy, value, kinds);
            if (const TagPickFailure* failure = std::get_if<TagPickFailure>(&picked)) {
                fail(node.value, AE_TRANSLATE_NOOP("ae::QueryError", "%1: %2%3"),
                     {node.field.text, failure->reasonTemplate, failure->hintArgument(std::string())}, false);
            }
            term.ids.push_back(std::get<PickedTag>(picked).id.word());
        }
        std::sort(term.ids.begin(), term.ids.end());
        term.ids.erase(std::unique(term.ids.begin(), term.ids.end()), term.ids.end());
        term.negate = isNegated(node);
    }

    Term bindSubject(const QueryNode& node, Subject subject) {
        Term term;
        switch (subject) {
        case Subject::Field:
            break;
        case Subject::Name:
        case Subject::TagId:
        case Subject::Path: {
            if (!node.op || (!isEquality(node) && *node.op != QueryOp::Contains)) {
                wrongOperator(node, what(AE_TRANSLATE_NOOP("ae::QueryError",
                                                           "a text: it takes = != or ~ and a value")));
            }
            term.test = subject == Subject::Name    ? Test::Name
                        : subject == Subject::TagId ? Test::TagIdText
                                                    : Test::Path;
            term.contains = *node.op == QueryOp::Contains;
            term.negate = isNegated(node);
            if (subject == Subject::Path) {
                term.needle = term.contains ? inSmallLetters(node.value.text) : node.value.text;
            } else {
                const std::string value = latin1Value(node, node.value.text);
                const bool anyCase = subject == Subject::Name || term.contains;
                term.needle = anyCase ? foldCase(value) : value;
            }
            return term;
        }
        case Subject::Source: {
            if (!isEquality(node)) {
                wrongOperator(
                    node, what(AE_TRANSLATE_NOOP("ae::QueryError",
                                                 "where an entry comes from: it takes = or != with archive, "
                                                 "override or added")));
            }
            const std::optional<EntrySource> source = sourceNamed(node.value.text);
            if (!source) {
                fail(node.value,
                     AE_TRANSLATE_NOOP("ae::QueryError", "source: \"%1\" is not archive, override or added"),
                     {node.value.text}, false);
            }
            term.test = Test::Source;
            term.source = *source;
            term.negate = isNegated(node);
            return term;
        }
        case Subject::Row:
        case Subject::UsedBy:
            term.test = subject == Subject::Row ? Test::Row : Test::UsedBy;
            numberRange(node, term);
            return term;
        case Subject::Problem:
            term.test = Test::Rows;
            term.negate =
                !onOffTerm(node, what(AE_TRANSLATE_NOOP("ae::QueryError", "true or false of each artifact")));
            term.rows = artifactsWithProblems(tags(), out_.tables->definitions);
            return term;
        case Subject::Uses:
            bindUses(node, term);
            return term;
        }
        return term;
    }

    void bindUses(const QueryNode& node, Term& term) {
        if (!isEquality(node)) {
            wrongOperator(
                node, what(AE_TRANSLATE_NOOP("ae::QueryError",
                                             "true of the artifacts that refer to a tag: it takes = or != "
                                             "with a tag, as uses=\"Cedar Keep\" or "
                                             "uses=monster:\"Tusked Crawler\"")));
        }
        std::vector<TagKind> kinds = referredKinds();
        std::string_view text = node.value.text;
        if (node.valueColon) {
            const std::string_view kindText = text.substr(0, *node.valueColon);
            const std::optional<TagKind> kind = kindNamed(kindText);
            std::vector<std::string> arguments;
            for (TagKind referred : kinds) {
                arguments.emplace_back(kindArgument(referred));
            }
            if (!kind) {
                fail(node.value,
                     AE_TRANSLATE_NOOP("ae::QueryError", "uses: no kind is called \"%1\"; the kinds are %2"),
                     {std::string(kindText), joinedNames(arguments)}, false);
            }
            if (std::find(kinds.begin(), kinds.end(), *kind) == kinds.end()) {
                fail(node.value,
                     AE_TRANSLATE_NOOP("ae::QueryError",
                                       "uses: no reference names a tag of kind %1; the kinds are %2"),
                     {std::string(kindArgument(*kind)), joinedNames(arguments)}, false);
            }
            kinds = {*kind};
            text = text.substr(*node.valueColon + 1);
        }
        const std::string value = latin1Value(node, text);
        if (sameNameInAnyCase(value, "No Tag")) {
            fail(node.value,
                 AE_TRANSLATE_NOOP(
                     "ae::QueryError",
                     "uses: \"No Tag\" names no tag; for the artifacts whose reference holds none, "
                     "name the reference, as collection=\"No Tag\""),
                 {}, false);
        }
        const auto picked = pickTag(tags(), out_.tables->usedBy, value, kinds);
        if (const TagPickFailure* failure = std::get_if<TagPickFailure>(&picked)) {
            fail(node.value, AE_TRANSLATE_NOOP("ae::QueryError", "uses: %1%2"),
                 {failure->reasonTemplate, failure->hintArgument(what(AE_TRANSLATE_NOOP(
                                               "ae::QueryError", "name its kind, as uses=KIND:VALUE")))},
                 false);
        }
        const PickedTag& tag = std::get<PickedTag>(picked);
        term.test = Test::Rows;
        term.rows.assign(tags().entries(TagKind::Arti).size(), false);
        for (const TagUse& use : out_.tables->usedBy.uses(tag.kind, tag.id)) {
            if (use.row < term.rows.size()) {
                term.rows[use.row] = true;
            }
        }
        term.negate = isNegated(node);
    }

    Query::Compiled& out_;
};

} // namespace

Query::Query(std::unique_ptr<Compiled> compiled) : compiled_(std::move(compiled)) {}
Query::Query(Query&&) noexcept = default;
Query& Query::operator=(Query&&) noexcept = default;
Query::~Query() = default;

std::variant<Query, QueryError> Query::compile(std::string_view text, const Tags& tags,
                                               const ArtifactTables& tables, std::optional<TagKind> kind) {
    std::variant<QueryNode, QueryError> parsed = parseQuery(text);
    if (QueryError* error = std::get_if<QueryError>(&parsed)) {
        return *error;
    }
    auto compiled = std::make_unique<Compiled>();
    compiled->tags = &tags;
    compiled->tables = &tables;
    compiled->kind = kind;
    try {
        Binder binder(*compiled);
        compiled->root = binder.bind(std::get<QueryNode>(parsed));
    } catch (const QueryError& error) {
        return error;
    }
    return Query(std::move(compiled));
}

std::size_t Query::rowCount() const {
    return compiled_->rowCount();
}

bool Query::matches(std::size_t row) const {
    return compiled_->eval(compiled_->root, row);
}

std::vector<std::size_t> Query::select() const {
    std::vector<std::size_t> rows;
    const std::size_t count = rowCount();
    Compiled::Mask mask;
    for (std::size_t first = 0; first < count; first += Compiled::kBlock) {
        const std::size_t block = std::min(Compiled::kBlock, count - first);
        compiled_->evalBlock(compiled_->root, first, block, mask);
        for (std::size_t k = 0; k < block; ++k) {
            if (mask[k] != 0) {
                rows.push_back(first + k);
            }
        }
    }
    return rows;
}

} // namespace ae
