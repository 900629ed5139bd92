/*
 * Lists the artifacts that refer to a tag. runRefs converts the typed text to Latin-1, picks one
 * tag with it among the allowed kinds, and looks up that tag's uses in the index built from the
 * catalogue. When the pick finds nothing, artifactHint tries the same text on artifacts, to
 * explain why a text that does name something still has no answer.
 */
#include "RefsCommand.h"

#include "cli/EntryText.h"
#include "codec/Text.h"
#include "query/ArtifactTables.h"
#include "query/TagPick.h"

#include <array>
#include <ostream>
#include <variant>
#include <vector>

namespace ae {

namespace {

// "; "aaaa" names the artifact aaaa Ember Lantern, but references name collections, ... and string lists, not
// artifacts": for a TAG that picks no tag of the referred kinds but does pick artifacts, which no reference
// names. Empty for any other text.
std::string artifactHint(const Tags& tags, const UsedByIndex& usedBy, std::string_view text,
                         const std::string& given) {
    const std::array<TagKind, 1> artifacts{TagKind::Arti};
    const std::variant<PickedTag, TagPickFailure> picked = pickTag(tags, usedBy, text, artifacts);
    const TagPickFailure* failure = std::get_if<TagPickFailure>(&picked);
    // A text that fits several artifacts goes on: it names no single one, but the hint still
    // applies.
    if (failure != nullptr && !failure->fitsSeveral) {
        return {};
    }
    std::string kinds;
    const std::vector<TagKind> referred = referredKinds();
    for (std::size_t i = 0; i < referred.size(); ++i) {
        // Joins the nouns as "a, b and c"; with two kinds there is just the " and ".
        kinds += (i == 0 ? "" : i + 1 == referred.size() ? " and " : ", ");
        kinds += std::string(kindRow(referred[i]).noun) + "s";
    }
    const std::string what = failure != nullptr
                                 ? "fits several artifacts"
                                 : "names the artifact " + describeTag(std::get<PickedTag>(picked), false);
    return "; \"" + escapeControls(given) + "\" " + what + ", but references name " + kinds +
           ", not artifacts";
}

} // namespace

int runRefs(const Globals& globals, const RefsOptions& options, const ToolStreams& streams) {
    const std::optional<std::string> text = utf8ToLatin1(options.tag);
    if (!text) {
        return failWith(streams, quotedValue(options.tag) + " has characters that a tag cannot hold");
    }
    const std::vector<TagKind> kinds =
        options.kind ? std::vector<TagKind>{*kindFromArgument(*options.kind)} : referredKinds();
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const ArtifactTables tables = ArtifactTables::of(*tags);
    const std::variant<PickedTag, TagPickFailure> picked = pickTag(*tags, tables.usedBy, *text, kinds);
    if (const TagPickFailure* failure = std::get_if<TagPickFailure>(&picked)) {
        // No hint when the user chose the kind, or when the text already fits several tags of the
        // allowed kinds: artifacts are then beside the point.
        const std::string aboutArtifacts = options.kind || failure->fitsSeveral
                                               ? std::string()
                                               : artifactHint(*tags, tables.usedBy, *text, options.tag);
        return failWith(streams,
                        failure->reason + failure->hint("name its kind with --kind") + aboutArtifacts);
    }
    const PickedTag& tag = std::get<PickedTag>(picked);
    // A span owns nothing, so tables has to stay alive for as long as uses is read.
    const std::span<const TagUse> uses = tables.usedBy.uses(tag.kind, tag.id);
    if (options.json) {
        // A tag without uses gives an empty array and still succeeds. The line about a loose match
        // is left out of this form, as it would spoil the JSON.
        OrderedJson array = OrderedJson::array();
        for (const TagUse& use : uses) {
            OrderedJson object = OrderedJson::object();
            object["row"] = use.row;
            object["tagId"] = tagIdText(tags->entry(TagKind::Arti, use.row));
            object["name"] = shownName(tags->entry(TagKind::Arti, use.row));
            object["field"] = std::string(field(use.field).name);
            array.push_back(std::move(object));
        }
        streams.out << array.dump(2) << "\n";
        return kExitSuccess;
    }
    // The text was not the tag's exact name or id, so the user is told which tag the lines below
    // are about.
    if (tag.rule == MatchRule::WholeNameIgnoringCase || tag.rule == MatchRule::PartOfName) {
        streams.out << quotedValue(options.tag) << " matched \"" << describeTag(tag, true) << "\"\n";
    }
    // Stops as soon as a write fails, for instance when the reader of a pipe has gone. An artifact
    // that refers to the tag in two fields gets two lines.
    for (std::size_t i = 0; i < uses.size() && streams.out; ++i) {
        const TagUse& use = uses[i];
        streams.out << describeRow(*tags, use.row) << "  " << field(use.field).name << "\n";
    }
    return kExitSuccess;
}

} // namespace ae
