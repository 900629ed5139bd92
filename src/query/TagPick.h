#pragma once

#include "artifact/NameMatch.h"
#include "catalogue/TagId.h"
#include "catalogue/Tags.h"
#include "install/TagKind.h"
#include "query/UsedByIndex.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ae {

// The kinds of tag that the artifacts' references name: the kinds that a tag is looked for among when no
// kind is given.
std::vector<TagKind> referredKinds();

// A tag that a text picked.
struct PickedTag {
    TagKind kind;
    TagId id;
    std::optional<MatchRule> rule; // none for a TagId that only references hold
    std::string name; // the entry's name (ISO 8859-1); empty for a TagId that only references hold
};

// Why a text picked no single tag.
struct TagPickFailure {
    std::string reason;        // "\"keep\" fits 3 tags (collection caaf Cedar Keep, ...)", "no tag has ..."
    bool fitsSeveral = false;  // it fits several tags, rather than none
    bool severalKinds = false; // the tags it fits are of more than one kind
    TextTemplate reasonTemplate{}; // what `reason` was filled from, for a window to translate

    // What to do about it, for the end of a message: name the kind (`kindHint`) or the TagId.
    std::string hint(const std::string& kindHint) const;
    // The same as an argument of a template: empty, or a template of its own around `kindHint`.
    TemplateArgument hintArgument(const TemplateArgument& kindHint) const;
};

// The tag that `text` (ISO 8859-1) picks among the tags of `kinds`, by the matching rule over all of them at
// once: a TagId first, exactly, then a whole name, a whole name in any case, a part of a name. Entries of one
// kind that share a TagId are one tag. A text that fits no entry may still be a TagId that the references
// hold (a tag that is gone), when they hold it for one of the kinds alone.
std::variant<PickedTag, TagPickFailure> pickTag(const Tags& tags, const UsedByIndex& usedBy,
                                                std::string_view text, std::span<const TagKind> kinds);

// "collection caaf Cedar Keep", how a message names a tag of one of several kinds; "caaf Cedar Keep" with
// `withKind` false. UTF-8, control bytes as \xNN.
std::string describeTag(const PickedTag& tag, bool withKind);
// The same as an argument of a template, the kind's noun a template of its own.
TemplateArgument describedTag(const PickedTag& tag, bool withKind);

} // namespace ae
