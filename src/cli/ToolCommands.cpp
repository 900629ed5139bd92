#include "ToolCommands.h"

#include "artifact/ArtifactEdit.h"
#include "artifact/ArtifactForm.h"
#include "artifact/InstallLock.h"
#include "artifact/ShownArtifact.h"
#include "catalogue/Tags.h"
#include "cli/ArtifactSelector.h"
#include "cli/ArtifactText.h"
#include "cli/EntryText.h"
#include "codec/Text.h"
#include "demo/DemoInstall.h"

#include <memory>
#include <ostream>

namespace ae {

namespace {

// The artifact an argument names, loaded as the editor window loads it.
Result<ArtifactForm> loadSelected(const std::shared_ptr<Tags>& tags, const std::string& argument) {
    const Result<std::int32_t> row = selectArtifact(*tags, argument);
    if (!row) {
        return row.error();
    }
    const HeaderArray headerArray{tags->artiDataAtIndex(*row), *row};
    return ArtifactForm::load(headerArray, tags, tags->globals());
}

std::string oneLine(const std::string& message) {
    std::string line = message;
    for (std::size_t pos = line.find('\n'); pos != std::string::npos; pos = line.find('\n', pos)) {
        line.replace(pos, 1, "; ");
    }
    return line;
}

} // namespace

std::shared_ptr<Tags> readCatalogue(const Globals& globals) {
    auto tags = std::make_shared<Tags>(globals);
    tags->ReadTagHeaders();
    return tags;
}

int failWith(const ToolStreams& streams, const std::string& message, int status) {
    // Names, paths and values in a message come from the install or the user; no control byte of theirs
    // reaches the terminal.
    streams.err << "artifact-tool: " << escapeControls(oneLine(message)) << "\n";
    return status;
}

int runList(const Globals& globals, bool json, const ToolStreams& streams) {
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const std::vector<TagEntry>& artifacts = tags->entries(TagKind::Arti);
    if (json) {
        OrderedJson array = OrderedJson::array();
        for (std::size_t row = 0; row < artifacts.size(); ++row) {
            array.push_back(entryJson(artifacts[row], row, globals));
        }
        streams.out << array.dump(2) << "\n";
        return kExitSuccess;
    }
    for (std::size_t row = 0; row < artifacts.size(); ++row) {
        streams.out << entryLine(artifacts[row], row, globals) << "\n";
    }
    return kExitSuccess;
}

int runShow(const Globals& globals, const std::string& artifact, bool json, const ToolStreams& streams) {
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const Result<ArtifactForm> form = loadSelected(tags, artifact);
    if (!form) {
        return failWith(streams, form.error().message);
    }
    const ShownArtifact shown = ShownArtifact::of(*form);
    if (json) {
        streams.out << artifactJson(form->headerArray(), shown, globals).dump(2) << "\n";
    } else {
        streams.out << artifactText(form->headerArray(), shown, globals);
    }
    return kExitSuccess;
}

Result<InstallLock> lockInstall(const Globals& globals) {
    return InstallLock::acquire(globals, InstallLock::kToolPatience);
}

int runSet(const Globals& globals, const std::string& artifact, const std::vector<std::string>& edits,
           const ToolStreams& streams) {
    // The lock is held from before the install is read until the write, so that the edits land on the file as
    // it is: another program's save of this artifact comes wholly before or wholly after.
    const Result<InstallLock> lock = lockInstall(globals);
    if (!lock) {
        return failWith(streams, lock.error().message);
    }
    // A program that writes without the lock can still change the file between the read and the write; the
    // save then finds it changed, and the edits are read and applied again.
    for (int attempt = 0; attempt < kAttemptsAgainstOtherWriters; ++attempt) {
        const std::shared_ptr<Tags> tags = readCatalogue(globals);
        Result<ArtifactForm> form = loadSelected(tags, artifact);
        if (!form) {
            return failWith(streams, form.error().message);
        }
        ArtifactEdit edit(std::move(*form));
        for (const std::string& assignment : edits) {
            const std::size_t equals = assignment.find('=');
            if (equals == std::string::npos) {
                return failWith(streams, "\"" + escapeControls(assignment) + "\" is not FIELD=VALUE",
                                kExitUsage);
            }
            const std::optional<std::string> value =
                utf8ToLatin1(std::string_view(assignment).substr(equals + 1));
            if (!value) {
                return failWith(streams, escapeControls(assignment.substr(0, equals)) +
                                             ": the value has characters that a tag cannot hold");
            }
            if (const auto error = edit.set(std::string_view(assignment).substr(0, equals), *value)) {
                return failWith(streams, error->message,
                                error->failure == ArtifactEdit::Failure::BadValue ? kExitFailure
                                                                                  : kExitUsage);
            }
        }
        const Result<SaveOutcome> saved = edit.saveChecked(globals, *lock);
        if (!saved) {
            return failWith(streams, saved.error().message);
        }
        if (const SavedFile* file = std::get_if<SavedFile>(&*saved)) {
            // Flushed at once, so that the path is said even if the tool is killed right after the write.
            streams.out << escapeControls(utf8WithReplacement(file->path)) << "\n" << std::flush;
            return kExitSuccess;
        }
    }
    return failWith(streams, "the artifact's file kept changing while it was saved, by a program that does "
                             "not lock the install; nothing was written");
}

int runMakeDemo(const std::string& dir, const ToolStreams& streams) {
    if (Status made = demo::makeDemoInstall(dir); !made) {
        return failWith(streams, made.error().message);
    }
    streams.out << "Wrote the demo install to " << dir << "\n";
    return kExitSuccess;
}

} // namespace ae
