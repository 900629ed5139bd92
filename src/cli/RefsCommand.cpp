#include "RefsCommand.h"

#include "cli/EntryText.h"
#include "codec/Text.h"
#include "query/ArtifactTables.h"
#include "query/TagPick.h"

#include <ostream>
#include <variant>
#include <vector>

namespace ae {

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
        return failWith(streams, failure->reason + failure->hint("name its kind with --kind"));
    }
    const PickedTag& tag = std::get<PickedTag>(picked);
    const std::span<const TagUse> uses = tables.usedBy.uses(tag.kind, tag.id);
    if (options.json) {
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
    if (tag.rule == MatchRule::WholeNameIgnoringCase || tag.rule == MatchRule::PartOfName) {
        streams.out << quotedValue(options.tag) << " matched \"" << describeTag(tag, true) << "\"\n";
    }
    for (std::size_t i = 0; i < uses.size() && streams.out; ++i) {
        const TagUse& use = uses[i];
        streams.out << describeRow(*tags, use.row) << "  " << field(use.field).name << "\n";
    }
    return kExitSuccess;
}

} // namespace ae
