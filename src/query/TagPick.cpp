/*
 * Resolves a text to one tag. pickTag gathers the entries of the given kinds, runs a single
 * NameMatcher over them and folds hits with the same kind and TagId into one. If nothing fits, a
 * text of four bytes is tried as a TagId that references in the UsedByIndex still hold. Anything
 * but one tag ends in a TagPickFailure, whose reason names the candidates through describedTag and
 * whose hintArgument adds advice when several fit.
 */
#include "TagPick.h"

#include "codec/Text.h"

#include <algorithm>

namespace ae {

namespace {

// The English is filled in before `reason` is moved into the result, which would leave it empty.
TagPickFailure failure(TextTemplate reason, bool fitsSeveral, bool severalKinds) {
    std::string english = filledQuotingValues(reason);
    return {std::move(english), fitsSeveral, severalKinds, std::move(reason)};
}

} // namespace

// The result follows the order of kAllTagKinds and holds a kind once, however many reference
// fields refer to it.
std::vector<TagKind> referredKinds() {
    std::vector<TagKind> kinds;
    for (TagKind kind : kAllTagKinds) {
        if (std::any_of(kReferenceFields.begin(), kReferenceFields.end(),
                        [kind](FieldId id) { return field(id).refersTo == kind; })) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

std::string describeTag(const PickedTag& tag, bool withKind) {
    return describedTag(tag, withKind).english();
}

TemplateArgument describedTag(const PickedTag& tag, bool withKind) {
    std::string text = shownLatin1(Tags::NoTagCheck(tag.id.bytes));
    // A tag without a name is shown by its TagId alone, with no space after it.
    if (!tag.name.empty()) {
        text += " " + shownLatin1(tag.name);
    }
    if (!withKind) {
        return text;
    }
    return TextTemplate{
        AE_TRANSLATE_NOOP("ae::TagPick", "%1 %2"), {kindNounText(tag.kind), text}, "ae::TagPick"};
}

std::variant<PickedTag, TagPickFailure> pickTag(const Tags& tags, const UsedByIndex& usedBy,
                                                std::string_view text, std::span<const TagKind> kinds) {
    // One matcher over the entries of every kind, so that the rule that finds anything first decides across
    // the kinds as it does within one.
    std::vector<NameCandidate> candidates;
    // Runs parallel to `candidates`: the matcher answers with positions, and the same position
    // here gives the tag. The two must be filled in step.
    std::vector<PickedTag> tagOf;
    for (TagKind kind : kinds) {
        for (const TagEntry& entry : tags.entries(kind)) {
            const std::string name(untilFirstNul(Tags::NoTagCheck(entry.name)));
            candidates.push_back({Tags::NoTagCheck(entry.tagId.bytes), name});
            tagOf.push_back({kind, entry.tagId, std::nullopt, name});
        }
    }
    const NameMatcher matcher(std::move(candidates));
    const NameMatch match = matcher.match(text);
    std::vector<std::size_t> distinct; // the first item of each tag, by kind and TagId
    bool severalKinds = false;
    // Two entries of one kind with the same TagId count as one tag, while the same TagId under two
    // kinds counts as two.
    for (const std::size_t item : match.items) {
        const PickedTag& tag = tagOf[item];
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](std::size_t other) {
            return tagOf[other].kind == tag.kind && tagOf[other].id == tag.id;
        });
        if (!seen) {
            // Comparing with the first tag is enough: if all kinds equal the first one they are
            // all the same, and one that differs settles it.
            severalKinds = severalKinds || (!distinct.empty() && tagOf[distinct.front()].kind != tag.kind);
            distinct.push_back(item);
        }
    }
    if (distinct.size() == 1) {
        PickedTag picked = tagOf[distinct.front()];
        picked.rule = match.rule;
        return picked;
    }
    const bool withKind = kinds.size() > 1;
    // Tried after the entries have all failed, so an existing tag takes precedence over a TagId
    // that is merely referred to.
    if (distinct.empty() && text.size() == 4) {
        std::vector<PickedTag> referred;
        const TagId id = TagId::fromText(text);
        for (TagKind kind : kinds) {
            // One entry is added per kind whose references hold the TagId. With none, the code
            // goes on to the general failure below.
            if (!usedBy.uses(kind, id).empty()) {
                referred.push_back({kind, id, std::nullopt, {}});
            }
        }
        if (referred.size() == 1) {
            return referred.front();
        }
        if (referred.size() > 1) {
            std::vector<TemplateArgument> described;
            for (const PickedTag& tag : referred) {
                described.push_back(describedTag(tag, true));
            }
            return failure(
                {AE_TRANSLATE_NOOP("ae::TagPick",
                                   "\"%1\" is the TagId of %2 kinds of tag that references hold (%3)"),
                 {shownLatin1(text), std::to_string(referred.size()), listFewArgument(described)},
                 "ae::TagPick"},
                true, true);
        }
    }
    // Tags of one kind are named as that kind's; only tags of several kinds say their kinds.
    const bool oneKind = kinds.size() == 1 || (!distinct.empty() && !severalKinds);
    // Searching three kinds without a hit says "tag"; searching one kind says that kind's noun.
    // kinds.front() is read when nothing was found and oneKind holds, which means exactly one kind
    // was given, so an empty `kinds` does not reach it.
    const TemplateArgument noun =
        !oneKind
            ? TemplateArgument(TextTemplate{AE_TRANSLATE_NOOP("ae::TagPick", "tag"), {}, "ae::TagPick"})
            : TemplateArgument(kindNounText(distinct.empty() ? kinds.front() : tagOf[distinct.front()].kind));
    // The reason is worded from the distinct tags, so entries that share a TagId are not counted
    // or listed twice.
    NameMatch reported = match;
    reported.items = distinct;
    return failure(unmatchedReasonTemplate(
                       matcher, reported, text, shownLatin1(text), noun,
                       [&](std::size_t item) { return describedTag(tagOf[item], withKind && !oneKind); }),
                   !distinct.empty(), severalKinds);
}

std::string TagPickFailure::hint(const std::string& kindHint) const {
    return hintArgument(kindHint).english();
}

TemplateArgument TagPickFailure::hintArgument(const TemplateArgument& kindHint) const {
    // When nothing fits, naming a kind or a TagId would not help, so the hint is empty.
    if (!fitsSeveral) {
        return std::string();
    }
    return severalKinds
               ? TextTemplate{AE_TRANSLATE_NOOP("ae::TagPick", "; %1"), {kindHint}, "ae::TagPick"}
               : TextTemplate{AE_TRANSLATE_NOOP("ae::TagPick", "; name one by its TagId"), {}, "ae::TagPick"};
}

} // namespace ae
