/*
 * Picks catalogue items by a typed text and words the message for when that fails. A matcher folds
 * its candidates' names once; match() then tries its rules from strict to loose and stops at the
 * first that finds something. When nothing fits, closest() ranks the names by edit distance, and
 * unmatchedReasonTemplate turns either outcome into a template that can be translated. Items are
 * passed around as indexes into the candidates, so these must keep their order.
 */
#include "NameMatch.h"

#include "codec/Text.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace ae {

namespace {

// Capitals lie 0x20 below their small letters in both ranges: 0x41 gives 0x61, and 0xC9 gives
// 0xE9. The cast to unsigned matters where char is signed, as bytes from 0x80 up would otherwise
// be negative and miss the second range.
char foldByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    const bool asciiCapital = byte >= 'A' && byte <= 'Z';
    const bool latinCapital = byte >= 0xC0 && byte <= 0xDE && byte != 0xD7; // 0xD7 is the sign of times
    return asciiCapital || latinCapital ? static_cast<char>(byte + 0x20) : c;
}

// The fewest single-letter changes, additions and removals that turn `query` into some part of `text` (a
// part of any length, the empty one included), or into the whole of it.
std::size_t editDistance(std::string_view query, std::string_view text, bool anyPart) {
    // Two rows of the usual distance table are enough. Before each round, previous[j] is the cost
    // of turning the query letters handled so far into a piece of text that ends at j.
    std::vector<std::size_t> previous(text.size() + 1);
    std::vector<std::size_t> current(text.size() + 1);
    for (std::size_t j = 0; j <= text.size(); ++j) {
        previous[j] = anyPart ? 0 : j; // a part may start anywhere
    }
    for (std::size_t i = 1; i <= query.size(); ++i) {
        // Against no text at all, each of the i query letters has to be removed.
        current[0] = i;
        for (std::size_t j = 1; j <= text.size(); ++j) {
            const std::size_t change = previous[j - 1] + (query[i - 1] == text[j - 1] ? 0 : 1);
            // The cheapest of three ways: keep or change the letter, drop it from the query, or
            // add the text's letter.
            current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1});
        }
        // The finished row is now in `previous`, which is why the result is read from there; an
        // empty query leaves the starting row in it.
        std::swap(previous, current);
    }
    // A part may also end anywhere, so the least of the last row counts, while the whole text must
    // be used to its end. "amb" against "camber" gives 0 for a part and 3 for the whole.
    return anyPart ? *std::min_element(previous.begin(), previous.end()) : previous.back();
}

// A text as closeness compares it: blanks are left out, as case is, so "NoTag" is as close to "No Tag" as
// "no tag" is.
std::string comparedForCloseness(std::string_view text) {
    std::string compared = foldCase(text);
    std::erase(compared, ' ');
    return compared;
}

// How far a name is from a query, both as comparedForCloseness gives them: the distance to a part of the name
// and to the whole of it; none when the name is too far off to be named as a close one.
std::optional<std::pair<std::size_t, std::size_t>> closeness(std::string_view query, std::string_view name) {
    // A third of the query's letters may be wrong, and at least one.
    const std::size_t farthest = std::max<std::size_t>(1, (query.size() + 1) / 3);
    // With the limit above, queries of 1 to 4 letters may have one wrong, 5 to 7 two, and 8 three.
    const std::size_t part = editDistance(query, name, true);
    // The empty part costs as many steps as the query has letters, so a one-letter query is within
    // the limit of any name. The second test keeps empty names out all the same.
    if (part > farthest || name.empty()) {
        return std::nullopt;
    }
    return std::pair(part, editDistance(query, name, false));
}

} // namespace

std::string foldCase(std::string_view latin1) {
    std::string folded(latin1);
    std::transform(folded.begin(), folded.end(), folded.begin(), foldByte);
    return folded;
}

bool comesClose(std::string_view query, std::string_view name) {
    return closeness(comparedForCloseness(query), comparedForCloseness(name)).has_value();
}

NameMatcher::NameMatcher(std::vector<NameCandidate> candidates) : candidates_(std::move(candidates)) {
    // foldedNames_[i] belongs to candidates_[i]; match() and closest() use one index for both.
    foldedNames_.reserve(candidates_.size());
    for (const NameCandidate& candidate : candidates_) {
        foldedNames_.push_back(foldCase(candidate.name));
    }
}

// One candidate is made for each entry, with none skipped, so an item's index is also the entry's
// row within its kind.
NameMatcher NameMatcher::forKind(const Tags& tags, TagKind kind) {
    std::vector<NameCandidate> candidates;
    const std::vector<TagEntry>& entries = tags.entries(kind);
    candidates.reserve(entries.size());
    for (const TagEntry& entry : entries) {
        candidates.push_back(
            {Tags::NoTagCheck(entry.tagId.bytes), std::string(untilFirstNul(Tags::NoTagCheck(entry.name)))});
    }
    return NameMatcher(std::move(candidates));
}

NameMatch NameMatcher::match(std::string_view query, MatchStrictness strictness) const {
    NameMatch found;
    if (query.empty()) {
        return found;
    }
    const std::string folded = foldCase(query);
    // Collects the items that fit one rule and tells whether there were any. It is run again only
    // while found.items is still empty, so items of two rules never mix.
    const auto tryRule = [&](MatchRule rule, auto&& fits) {
        for (std::size_t i = 0; i < candidates_.size(); ++i) {
            if (fits(i)) {
                found.items.push_back(i);
            }
        }
        if (!found.items.empty()) {
            found.rule = rule;
        }
        return !found.items.empty();
    };
    // The order of the operands is the order of the rules, and the first true one ends the search.
    // Exact strictness stands in the middle as a stop: past it no looser rule runs, and `found`
    // goes back empty if neither exact rule found an item.
    if (tryRule(MatchRule::TagId, [&](std::size_t i) { return candidates_[i].tagId == query; }) ||
        tryRule(MatchRule::WholeName, [&](std::size_t i) { return candidates_[i].name == query; }) ||
        strictness == MatchStrictness::Exact ||
        tryRule(MatchRule::WholeNameIgnoringCase, [&](std::size_t i) { return foldedNames_[i] == folded; })) {
        return found;
    }
    // The last rule's answer isn't needed: if it finds nothing, `found` is still the empty match.
    tryRule(MatchRule::PartOfName,
            [&](std::size_t i) { return foldedNames_[i].find(folded) != std::string::npos; });
    return found;
}

std::vector<std::size_t> NameMatcher::closest(std::string_view query, std::size_t count) const {
    const std::string folded = comparedForCloseness(query);
    std::vector<std::tuple<std::size_t, std::size_t, std::size_t>>
        near; // part distance, whole distance, item
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        if (const auto distances = closeness(folded, comparedForCloseness(foldedNames_[i]))) {
            near.emplace_back(distances->first, distances->second, i);
        }
    }
    // Tuples sort by part distance, then whole distance, then index. For "amber", the name "Amber"
    // (0, 0) comes before "Amber Keep" (0, 4), and equal names stay in candidate order.
    std::sort(near.begin(), near.end());
    std::vector<std::size_t> items;
    for (std::size_t i = 0; i < near.size() && i < count; ++i) {
        items.push_back(std::get<2>(near[i]));
    }
    return items;
}

std::string listFew(const std::vector<std::string>& items, std::size_t few) {
    std::string text;
    for (std::size_t i = 0; i < items.size() && i < few; ++i) {
        text += (i == 0 ? "" : ", ") + items[i];
    }
    if (items.size() > few) {
        text += " and " + std::to_string(items.size() - few) + " more";
    }
    return text;
}

TemplateArgument listFewArgument(const std::vector<TemplateArgument>& items, std::size_t few) {
    // `few` must be at least 1 here, as the first item goes in before the limit is looked at.
    if (items.empty()) {
        return std::string();
    }
    // Joined pair by pair, so that each item keeps its own template.
    TemplateArgument joined = items.front();
    for (std::size_t i = 1; i < items.size() && i < few; ++i) {
        // The nesting grows to the left: A, B and C become "%1, %2" of ("%1, %2" of A and B) and
        // C.
        joined =
            TextTemplate{AE_TRANSLATE_NOOP("ae::NameMatch", "%1, %2"), {joined, items[i]}, "ae::NameMatch"};
    }
    if (items.size() > few) {
        return TextTemplate{AE_TRANSLATE_NOOP("ae::NameMatch", "%1 and %2 more"),
                            {joined, std::to_string(items.size() - few)},
                            "ae::NameMatch"};
    }
    return joined;
}

std::string unmatchedReason(const NameMatcher& matcher, const NameMatch& match, std::string_view query,
                            std::string_view shownQuery, std::string_view noun,
                            const std::function<std::string(std::size_t)>& describe,
                            const std::vector<std::string>& otherTexts) {
    const TextTemplate reason = unmatchedReasonTemplate(
        matcher, match, query, shownQuery, std::string(noun),
        [&](std::size_t item) { return TemplateArgument(describe(item)); }, otherTexts);
    return filledQuotingValues(reason);
}

TextTemplate unmatchedReasonTemplate(const NameMatcher& matcher, const NameMatch& match,
                                     std::string_view query, std::string_view shownQuery,
                                     const TemplateArgument& noun,
                                     const std::function<TemplateArgument(std::size_t)>& describe,
                                     const std::vector<std::string>& otherTexts) {
    const char* const context = "ae::NameMatch";
    const std::string shown(shownQuery);
    std::vector<TemplateArgument> described;
    // Items in the match mean that the text was ambiguous, so they are listed and no close names
    // are looked for.
    if (!match.items.empty()) {
        for (std::size_t item : match.items) {
            described.push_back(describe(item));
        }
        const char* const fits = match.items.size() == 1
                                     ? AE_TRANSLATE_NOOP("ae::NameMatch", "\"%1\" fits %2 %3 (%4)")
                                     : AE_TRANSLATE_NOOP("ae::NameMatch", "\"%1\" fits %2 %3s (%4)");
        return {fits, {shown, std::to_string(match.items.size()), noun, listFewArgument(described)}, context};
    }
    const std::string compared = comparedForCloseness(query);
    for (const std::string& other : otherTexts) {
        // An equal text answers the question by itself, so it returns at once and drops any close
        // ones gathered before it.
        if (comparedForCloseness(other) == compared) {
            // It differs only in case and blanks.
            return {
                AE_TRANSLATE_NOOP("ae::NameMatch", "no %1 has the TagId or name \"%2\"; the closest is %3"),
                {noun, shown, other},
                context};
        }
        if (comesClose(query, other)) {
            described.emplace_back(other);
        }
    }
    // Up to three names follow the other texts; listFewArgument cuts the joined list at five.
    for (std::size_t item : matcher.closest(query)) {
        described.push_back(describe(item));
    }
    if (described.empty()) {
        return {
            AE_TRANSLATE_NOOP("ae::NameMatch", "no %1 has the TagId or name \"%2\""), {noun, shown}, context};
    }
    const char* const closest =
        described.size() == 1
            ? AE_TRANSLATE_NOOP("ae::NameMatch", "no %1 has the TagId or name \"%2\"; the closest is %3")
            : AE_TRANSLATE_NOOP("ae::NameMatch", "no %1 has the TagId or name \"%2\"; the closest are %3");
    return {closest, {noun, shown, listFewArgument(described)}, context};
}

} // namespace ae
