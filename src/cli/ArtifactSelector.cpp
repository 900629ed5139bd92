/*
 * Turns what a user typed for an artifact into one catalogue row, or into an error that tells why
 * no single row came out. Text with a leading '#' is settled by its number alone in byRow and
 * never tried as a name. Other text is converted to Latin-1 and goes to a NameMatcher built for
 * the call, whose match must be unique.
 */
#include "ArtifactSelector.h"

#include "cli/EntryText.h"
#include "codec/Text.h"

#include <charconv>
#include <string>
#include <vector>

namespace ae {

namespace {

Result<ArtifactChoice> byRow(const Tags& tags, std::string_view digits, std::string_view argument) {
    std::int32_t row = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    const std::int32_t count = tags.artiHeaderLength();
    // from_chars skips no blanks and takes no plus sign, and the check of `end` refuses trailing
    // text, so "#", "#+4" and "#4x" all fail here; so does a number too large for 32 bits. With no
    // artifacts, `count` is 0 and every row is refused.
    if (error != std::errc{} || end != digits.data() + digits.size() || row < 0 || row >= count) {
        // "#40" as it is, a longer text as a quoted value.
        const std::string shown = argument.size() <= 8 ? shownUtf8(argument) : quotedValue(argument);
        return Error{shown + ": no such row; " +
                     (count == 0 ? std::string("the install lists no artifacts")
                                 : "the rows are 0 to " + std::to_string(count - 1))};
    }
    return ArtifactChoice{row, {}};
}

} // namespace

Result<ArtifactChoice> selectArtifact(const Tags& tags, std::string_view argument,
                                      MatchStrictness strictness) {
    if (argument.starts_with('#')) {
        return byRow(tags, argument.substr(1), argument);
    }
    const NameMatcher matcher = NameMatcher::forKind(tags, TagKind::Arti);
    const std::optional<std::string> text = utf8ToLatin1(argument);
    // Text that utf8ToLatin1 cannot convert gets an empty match, and so ends in the error below.
    const NameMatch match = text ? matcher.match(*text, strictness) : NameMatch{};
    const auto describe = [&](std::size_t row) {
        return describeRow(tags, row);
    };
    if (!match.isUnique()) {
        std::string reason = unmatchedReason(matcher, match, text.value_or(std::string()),
                                             shownUtf8(argument), "artifact", describe);
        if (!match.items.empty()) {
            reason += "; name one by its TagId, or by its row as #ROW";
        } else if (strictness == MatchStrictness::Exact) {
            reason += "; this command takes only a TagId, a whole name as it is written, or #ROW";
        }
        return Error{reason};
    }
    ArtifactChoice choice{static_cast<std::int32_t>(match.items.front()), {}};
    if (match.rule == MatchRule::WholeNameIgnoringCase || match.rule == MatchRule::PartOfName) {
        choice.note = quotedValue(argument) + " matched \"" + describe(match.items.front()) + "\"";
    }
    return choice;
}

} // namespace ae
