#pragma once

#include "catalogue/Tags.h"
#include "codec/Translatable.h"
#include "install/TagKind.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

// One item that a typed text can pick: a catalogue entry by its TagId and its name as shown (ISO 8859-1).
struct NameCandidate {
    std::string tagId;
    std::string name;
};

// The rules by which a text picks items, in the order they are tried.
enum class MatchRule {
    TagId,                 // exactly an item's TagId, case and all
    WholeName,             // exactly an item's whole name
    WholeNameIgnoringCase, // an item's whole name in another case
    PartOfName,            // a part of an item's name, in any case
};

// Which rules may pick: all, or only the exact ones (TagId and whole name), for commands that remove files.
enum class MatchStrictness { Exact, Any };

// What a text picked: every item that the first rule that found any found, in the candidates' order.
struct NameMatch {
    std::optional<MatchRule> rule; // none when no rule found an item
    std::vector<std::size_t> items;

    bool isUnique() const { return items.size() == 1; }
};

// The one matching rule of the tool's arguments, its reference values and the editor's reference boxes: a
// TagId first, exactly and in case; then a whole name exactly; then a whole name ignoring case; then a part
// of a name, ignoring case. Case is ignored for the letters of ISO 8859-1.
class NameMatcher {
public:
    explicit NameMatcher(std::vector<NameCandidate> candidates);

    // The entries of one kind, in catalogue order, named as the reference boxes show them.
    static NameMatcher forKind(const Tags& tags, TagKind kind);

    const std::vector<NameCandidate>& candidates() const { return candidates_; }

    // The items that `query` (ISO 8859-1) picks; an empty text picks none.
    NameMatch match(std::string_view query, MatchStrictness strictness = MatchStrictness::Any) const;

    // Up to `count` items whose names come closest to `query`, the closest first: by the fewest letters to
    // change, add or drop to make the query a part of the name, then of the whole name, in any case and
    // leaving blanks out. Names that are far off are left out, so this may be empty.
    std::vector<std::size_t> closest(std::string_view query, std::size_t count = 3) const;

private:
    std::vector<NameCandidate> candidates_;
    std::vector<std::string> foldedNames_;
};

// The text in one case, for comparing: the capital letters of ISO 8859-1 as small ones.
std::string foldCase(std::string_view latin1);

// Whether `name` comes as close to `query` as NameMatcher::closest asks of the names that it gives.
bool comesClose(std::string_view query, std::string_view name);

// "a, b, c, d, e and 7 more": the first `few` items, then how many were left off.
std::string listFew(const std::vector<std::string>& items, std::size_t few = 5);
// The same list as an argument of a template, for a window to translate: the items joined by ", " (with
// the templates of those that have one), and "and 7 more" a template of its own.
TemplateArgument listFewArgument(const std::vector<TemplateArgument>& items, std::size_t few = 5);

// Why a match picked no single item, for a message: "\"QUERY\" fits 3 NOUNs (A, B, C)", or "no NOUN has the
// TagId or name \"QUERY\"" followed by "; the closest are A, B" when some names come close. `shownQuery` is
// the text as the message shows it; `describe` names an item. `otherTexts` are texts that the query may have
// meant besides the items ("No Tag" for a reference): those that come close are named first.
std::string unmatchedReason(const NameMatcher& matcher, const NameMatch& match, std::string_view query,
                            std::string_view shownQuery, std::string_view noun,
                            const std::function<std::string(std::size_t)>& describe,
                            const std::vector<std::string>& otherTexts = {});
// The template that unmatchedReason's text is filled from, in the context "ae::NameMatch": `noun` may be a
// template of its own (a kind's noun), and so may what `describe` gives; the query and the other texts are
// plain arguments.
TextTemplate unmatchedReasonTemplate(const NameMatcher& matcher, const NameMatch& match,
                                     std::string_view query, std::string_view shownQuery,
                                     const TemplateArgument& noun,
                                     const std::function<TemplateArgument(std::size_t)>& describe,
                                     const std::vector<std::string>& otherTexts = {});

} // namespace ae
