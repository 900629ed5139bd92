#include "NewArtifactCommand.h"

#include "artifact/NewArtifact.h"
#include "cli/ArtifactSelector.h"
#include "cli/EntryText.h"
#include "codec/Text.h"
#include "platform/FileSystem.h"

#include <ostream>

namespace ae {

int runNew(const Globals& globals, const NewOptions& options, const ToolStreams& streams) {
    const std::string& from = options.from;
    const std::string& name = options.name;
    const std::optional<std::string>& tagId = options.tagId;
    const std::optional<std::string> latin1Name = utf8ToLatin1(name);
    if (!latin1Name) {
        return failWith(streams, "--name: " + quotedValue(name) + " has characters that a tag cannot hold");
    }
    std::optional<std::string> latin1TagId;
    if (tagId) {
        latin1TagId = utf8ToLatin1(*tagId);
        if (!latin1TagId) {
            return failWith(streams, "--tag-id: " + quotedValue(*tagId) +
                                         " is malformed: it has characters that a tag cannot hold");
        }
    }
    // The TagId is chosen, and the file name found, under the lock, so that no other save of ours takes
    // either before the write.
    const Result<InstallLock> lock = lockInstall(globals);
    if (!lock) {
        return failWith(streams, lock.error().message);
    }
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const Result<ArtifactChoice> source = selectArtifact(*tags, from);
    if (!source) {
        return failWith(streams, "--from: " + source.error().message);
    }
    const Result<NewArtifactPlan> plan = planNewArtifact(*tags, source->row, *latin1Name, latin1TagId);
    if (!plan) {
        // The name and TagId that it quotes may be of any length.
        const Error& refused = plan.error();
        const std::string reason = refused.textTemplate.text != nullptr
                                       ? filledQuotingValues(refused.textTemplate)
                                       : refused.message;
        return failWith(streams, reason + "; nothing was written");
    }
    // Allowed, but the name then fits several artifacts, and only the TagIds name each for good: rows move
    // as loose files come and go.
    const std::vector<std::size_t> namedAlike = artifactsNamedAlike(*tags, *latin1Name);
    const Result<std::string> written = writeNewArtifact(*plan, tags, *lock);
    if (!written) {
        return failWith(streams, written.error().message);
    }
    if (!source->note.empty()) {
        streams.out << source->note << "\n";
    }
    if (!namedAlike.empty()) {
        streams.out << quotedValue(name) << " is also the name of " << describeRows(*tags, namedAlike)
                    << "; name each by its TagId, since the name fits several artifacts now\n";
    }
    // Flushed at once, so that the path is said even if the tool is killed right after the write.
    streams.out << escapeControls(utf8WithReplacement(displayPath(*written))) << "\n"
                << "TagId: " << shownLatin1(Tags::NoTagCheck(plan->tagId.bytes)) << "\n"
                << std::flush;
    return kExitSuccess;
}

} // namespace ae
