#include "ToolCommands.h"

#include "artifact/ArtifactEdit.h"
#include "artifact/ArtifactForm.h"
#include "artifact/InstallLock.h"
#include "artifact/SavedBytes.h"
#include "artifact/ShownArtifact.h"
#include "catalogue/Tags.h"
#include "cli/ArtifactSelector.h"
#include "cli/ArtifactText.h"
#include "cli/EntryText.h"
#include "cli/ReapplyingResolver.h"
#include "cli/RowSelection.h"
#include "codec/Text.h"
#include "demo/DemoInstall.h"
#include "platform/FileSystem.h"
#include "query/FieldValues.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <variant>

namespace ae {

namespace {

// The artifact an argument names, loaded as the editor window loads it; `note` says what a part of a name
// matched.
Result<ArtifactForm> loadSelected(const std::shared_ptr<Tags>& tags, const std::string& argument,
                                  std::string* note = nullptr) {
    const Result<ArtifactChoice> choice = selectArtifact(*tags, argument);
    if (!choice) {
        return choice.error();
    }
    if (note != nullptr) {
        *note = choice->note;
    }
    const HeaderArray headerArray{tags->artiDataAtIndex(choice->row), choice->row};
    return ArtifactForm::load(headerArray, tags, tags->globals());
}

std::string oneLine(const std::string& message) {
    std::string line = message;
    for (std::size_t pos = line.find('\n'); pos != std::string::npos; pos = line.find('\n', pos)) {
        line.replace(pos, 1, "; ");
    }
    return line;
}

// Why `set` stopped, with the exit status that says whether the command line or the value was wrong.
struct SetRefusal {
    std::string message;
    int status = kExitFailure;
    // The artifact's loose file went between the catalogue's read and the artifact's (another program
    // reverted it, say): not the user's mistake, and the install read again may have the artifact.
    bool fileWent = false;
};

std::function<void(const Tags&)>& catalogueReadHook() {
    static std::function<void(const Tags&)> hook;
    return hook;
}

// The edits of a `set`, made on the artifact as the install holds it now and checked as a save checks them.
struct PreparedSet {
    std::unique_ptr<ArtifactEdit> edit;
    std::string artifact; // "#ROW TagId name"
    std::vector<std::string> notes;
    std::vector<FieldDifference> changes;
};

std::variant<PreparedSet, SetRefusal> prepareSet(const std::shared_ptr<Tags>& tags,
                                                 const std::string& artifact,
                                                 const std::vector<std::string>& edits) {
    std::string artifactNote;
    Result<ArtifactForm> form = loadSelected(tags, artifact, &artifactNote);
    if (!form) {
        SetRefusal refusal{form.error().message};
        if (const Result<ArtifactChoice> choice = selectArtifact(*tags, artifact)) {
            const TagEntry& entry = tags->entry(TagKind::Arti, static_cast<std::size_t>(choice->row));
            refusal.fileWent = entry.isLocal() && lookAt(entry.path(), Links::DoNotFollow).missing();
        }
        return refusal;
    }
    if (const std::optional<Error> unknown = form->loaded().unreadableLooseFileMayHoldIt()) {
        return SetRefusal{unknown->message};
    }
    PreparedSet prepared;
    prepared.artifact = describeRow(*tags, static_cast<std::size_t>(form->loaded().headerArray().row));
    const ShownArtifact before = ShownArtifact::of(*form);
    prepared.edit = std::make_unique<ArtifactEdit>(std::move(*form));
    for (const std::string& assignment : edits) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            return SetRefusal{quotedValue(assignment) + " is not FIELD=VALUE", kExitUsage};
        }
        const std::optional<std::string> value =
            utf8ToLatin1(std::string_view(assignment).substr(equals + 1));
        if (!value) {
            return SetRefusal{escapeControls(assignment.substr(0, equals)) +
                              ": the value has characters that a tag cannot hold"};
        }
        if (const auto error = prepared.edit->set(std::string_view(assignment).substr(0, equals), *value)) {
            return SetRefusal{error->message,
                              error->failure == ArtifactEdit::Failure::BadValue ? kExitFailure : kExitUsage};
        }
    }
    if (const std::vector<FieldError> errors = prepared.edit->validate(); !errors.empty()) {
        return SetRefusal{combinedError(errors).message};
    }
    if (!artifactNote.empty()) {
        prepared.notes.push_back(artifactNote);
    }
    const std::vector<std::string>& referenceNotes = prepared.edit->matchNotes();
    prepared.notes.insert(prepared.notes.end(), referenceNotes.begin(), referenceNotes.end());
    prepared.changes = differences(before, prepared.edit->shownAfterEdits());
    return prepared;
}

void printNotes(const PreparedSet& prepared, const ToolStreams& streams) {
    for (const std::string& note : prepared.notes) {
        streams.out << note << "\n";
    }
}

// A kind's entries as its reference boxes list them; with JSON, each with how many artifacts use it.
void listKind(const Tags& tags, TagKind kind, bool json, const RowSelection& selection,
              const ToolStreams& streams) {
    const std::vector<TagEntry>& entries = tags.entries(kind);
    if (json) {
        OrderedJson array = OrderedJson::array();
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (!selection.selects(index)) {
                continue;
            }
            OrderedJson object = OrderedJson::object();
            object["index"] = index;
            object["tagId"] = tagIdText(entries[index]);
            object["name"] = shownName(entries[index]);
            object["usedBy"] = selection.tables().usedBy.artifactCount(kind, entries[index].tagId);
            array.push_back(std::move(object));
        }
        streams.out << array.dump(2) << "\n";
        return;
    }
    for (std::size_t index = 0; index < entries.size() && streams.out; ++index) {
        if (!selection.selects(index)) {
            continue;
        }
        const std::string number = std::to_string(index);
        streams.out << std::string(number.size() < 4 ? 4 - number.size() : 0, ' ') << number << "  "
                    << escapeControls(tagIdText(entries[index])) << "  "
                    << escapeControls(shownName(entries[index])) << "\n";
    }
}

// The fields of `list --columns`, each once, in the order given; the names were checked when parsed.
std::vector<FieldId> columnFields(const std::vector<std::string>& names) {
    std::vector<FieldId> fields;
    for (const std::string& name : names) {
        const std::optional<FieldId> id = valueFieldNamed(name);
        if (id && std::find(fields.begin(), fields.end(), *id) == fields.end()) {
            fields.push_back(*id);
        }
    }
    return fields;
}

// A field's value on a line of `list`, as `show` prints it; nothing for an artifact whose bytes could not be
// read.
std::string fieldLineValue(const Tags& tags, const DefinitionTable& table, std::size_t row, FieldId id) {
    return table.isRead(row) ? shownLatin1(shownFieldText(tags, table, row, id)) : std::string();
}

// A field's key and value in an artifact's object, as `show --json` writes them (a flag, reference or
// modifier in its group's object); null for an artifact whose bytes could not be read.
void addFieldJson(OrderedJson& object, const Tags& tags, const DefinitionTable& table, std::size_t row,
                  FieldId id) {
    const Field& named = field(id);
    OrderedJson value(nullptr);
    if (table.isRead(row)) {
        switch (named.kind) {
        case FieldKind::Flag:
            value = table.flag(row, id);
            break;
        case FieldKind::Reference:
            value = latin1ToUtf8(referenceTagText(table, row, id));
            break;
        case FieldKind::Number:
            value = fieldNumber(table, row, id);
            break;
        default:
            value = shownFieldText(tags, table, row, id);
            break;
        }
    }
    const std::string group(jsonGroup(named.kind));
    if (group.empty()) {
        object[std::string(named.name)] = std::move(value);
        return;
    }
    if (!object.contains(group)) {
        object[group] = OrderedJson::object();
    }
    object[group][std::string(named.name)] = std::move(value);
}

} // namespace

std::shared_ptr<Tags> readCatalogue(const Globals& globals) {
    auto tags = std::make_shared<Tags>(globals);
    tags->ReadTagHeaders();
    if (const auto& hook = catalogueReadHook()) {
        hook(*tags);
    }
    return tags;
}

void setCatalogueReadHookForTests(std::function<void(const Tags& read)> hook) {
    catalogueReadHook() = std::move(hook);
}

int failWith(const ToolStreams& streams, const std::string& message, int status) {
    // Names, paths and values in a message come from the install or the user; no control byte of theirs
    // reaches the terminal, nor a byte that is no UTF-8. What the command printed before comes first, where
    // both go to one terminal.
    streams.out.flush();
    streams.err << "artifact-tool: " << shownUtf8(oneLine(message)) << "\n";
    return status;
}

std::optional<TagKind> kindFromArgument(std::string_view argument) {
    return kindNamed(argument);
}

std::string kindArguments() {
    std::string list = "{";
    for (const TagKindRow& row : kTagKinds) {
        list.append(list.size() == 1 ? "" : ",").append(row.argument);
    }
    return list + "}";
}

int runList(const Globals& globals, const ListOptions& options, const ToolStreams& streams) {
    const bool json = options.json;
    const std::optional<TagKind> kind = options.kind ? kindFromArgument(*options.kind) : std::nullopt;
    const std::vector<FieldId> columns = columnFields(options.columns);
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const std::variant<RowSelection, int> made = RowSelection::make(
        tags, options.where, kind, (kind.has_value() && json) || !columns.empty(), streams);
    if (const int* status = std::get_if<int>(&made)) {
        return *status;
    }
    const RowSelection& selection = std::get<RowSelection>(made);
    if (kind) {
        listKind(*tags, *kind, json, selection, streams);
        return kExitSuccess;
    }
    const std::vector<TagEntry>& artifacts = tags->entries(TagKind::Arti);
    if (json) {
        OrderedJson array = OrderedJson::array();
        for (std::size_t row = 0; row < artifacts.size(); ++row) {
            if (selection.selects(row)) {
                OrderedJson object = entryJson(*tags, row);
                for (FieldId id : columns) {
                    addFieldJson(object, *tags, selection.tables().definitions, row, id);
                }
                array.push_back(std::move(object));
            }
        }
        streams.out << array.dump(2) << "\n";
        return kExitSuccess;
    }
    for (std::size_t row = 0; row < artifacts.size() && streams.out; ++row) {
        if (selection.selects(row)) {
            streams.out << entryLine(*tags, row);
            for (FieldId id : columns) {
                streams.out << "  " << field(id).name << "="
                            << fieldLineValue(*tags, selection.tables().definitions, row, id);
            }
            streams.out << "\n";
        }
    }
    return kExitSuccess;
}

int runShow(const Globals& globals, const ShowOptions& options, const ToolStreams& streams) {
    const std::string& artifact = options.artifact;
    const bool json = options.json;
    const bool bytes = options.bytes;
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const Result<ArtifactForm> form = loadSelected(tags, artifact);
    if (!form) {
        return failWith(streams, form.error().message);
    }
    if (bytes) {
        const Result<std::vector<SavedField>> fields = savedFields(*form);
        if (!fields) {
            return failWith(streams,
                            describeRow(*tags, static_cast<std::size_t>(form->loaded().headerArray().row)) +
                                " cannot be saved as loaded: " + fields.error().message);
        }
        if (json) {
            streams.out << savedBytesJson(*fields).dump(2) << "\n";
        } else {
            streams.out << savedBytesText(form->loaded().headerArray(), *fields);
        }
        return kExitSuccess;
    }
    const ShownArtifact shown = ShownArtifact::of(*form);
    const auto row = static_cast<std::size_t>(form->loaded().headerArray().row);
    if (json) {
        streams.out << artifactJson(*tags, row, shown).dump(2) << "\n";
    } else {
        streams.out << artifactText(*tags, row, shown);
    }
    return kExitSuccess;
}

Result<InstallLock> lockInstall(const Globals& globals) {
    return InstallLock::acquire(globals, InstallLock::kToolPatience);
}

int runSet(const Globals& globals, const SetOptions& options, const ToolStreams& streams) {
    const std::string& artifact = options.artifact;
    const std::vector<std::string>& edits = options.edits;
    // A set that writes holds the install's lock from before its edits are made on the install as read
    // until the write, so that they land on the files as they are: another program's save of this artifact
    // comes wholly before or wholly after. Where the lock file stands already, taking the lock changes
    // nothing on the disk, so the set takes it first and reads the install once, under it. Otherwise it
    // reads first without the lock: a set that is refused, or that changes no field, leaves the install as
    // it was and makes no lock file; one that writes then reads again under the lock what other programs'
    // saves changed since the first read.
    std::optional<Result<InstallLock>> lockedBeforeTheRead;
    if (const PathLook lockFile =
            lookAt(globals.LOCAL() + "/" + InstallLock::kLockFileName, Links::DoNotFollow);
        lockFile.found() && lockFile.type == FileType::Regular) {
        lockedBeforeTheRead.emplace(lockInstall(globals));
    }
    std::shared_ptr<Tags> tags = readCatalogue(globals);
    std::variant<PreparedSet, SetRefusal> prepared = prepareSet(tags, artifact, edits);
    if (const SetRefusal* went = std::get_if<SetRefusal>(&prepared); went && went->fileWent) {
        tags = readCatalogue(globals);
        prepared = prepareSet(tags, artifact, edits);
    }
    if (const SetRefusal* refusal = std::get_if<SetRefusal>(&prepared)) {
        return failWith(streams, refusal->message, refusal->status);
    }
    if (const PreparedSet& first = std::get<PreparedSet>(prepared); first.changes.empty()) {
        printNotes(first, streams);
        streams.out << "Nothing to change: " << first.artifact
                    << " already has these values; nothing was written.\n";
        return kExitSuccess;
    }
    const bool readUnderTheLock = lockedBeforeTheRead && *lockedBeforeTheRead;
    const Result<InstallLock> lock =
        lockedBeforeTheRead ? std::move(*lockedBeforeTheRead) : lockInstall(globals);
    if (!lock) {
        return failWith(streams, lock.error().message);
    }
    const auto nothingMeanwhile = [&](const PreparedSet& unchanged) {
        printNotes(unchanged, streams);
        streams.out << "Nothing to change: another program gave " << unchanged.artifact
                    << " these values meanwhile; nothing was written.\n";
        return kExitSuccess;
    };
    if (!readUnderTheLock) {
        // The install as read without the lock, brought up to date with what other programs' saves changed
        // since: their files alone are read again. A program that writes without the lock can still change
        // the file between this and the write; the save then finds it changed, and the edits are read and
        // applied again.
        tags->updateLooseFolders();
        prepared = prepareSet(tags, artifact, edits);
        if (const SetRefusal* refusal = std::get_if<SetRefusal>(&prepared)) {
            return failWith(streams, refusal->message, refusal->status);
        }
        if (std::get<PreparedSet>(prepared).changes.empty()) {
            return nothingMeanwhile(std::get<PreparedSet>(prepared));
        }
    }
    int refusedStatus = kExitFailure;
    ReapplyingResolver resolver([&]() -> Result<std::optional<PendingSave>> {
        tags->updateLooseFolders();
        prepared = prepareSet(tags, artifact, edits);
        if (const SetRefusal* refusal = std::get_if<SetRefusal>(&prepared)) {
            refusedStatus = refusal->status;
            return Error{refusal->message};
        }
        const PreparedSet& again = std::get<PreparedSet>(prepared);
        if (again.changes.empty()) {
            return std::optional<PendingSave>();
        }
        return std::optional<PendingSave>(PendingSave::of(again.edit->formWithPanel()));
    });
    HeldLock held(*lock);
    const Result<SaveEnd> end = saveResolvingConflicts(
        PendingSave::of(std::get<PreparedSet>(prepared).edit->formWithPanel()), globals, held, resolver);
    if (!end) {
        return failWith(streams, end.error().message, refusedStatus);
    }
    switch (end->kind) {
    case SaveEnd::Kind::Saved:
        printNotes(std::get<PreparedSet>(prepared), streams);
        // Flushed at once, so that the path is said even if the tool is killed right after the write.
        streams.out << escapeControls(utf8WithReplacement(displayPath(end->path))) << "\n" << std::flush;
        return kExitSuccess;
    case SaveEnd::Kind::NothingToChange:
        return nothingMeanwhile(std::get<PreparedSet>(prepared));
    default:
        return failWith(streams,
                        "the artifact's file kept changing while it was saved, by a program that does "
                        "not lock the install; nothing was written");
    }
}

int runMakeDemo(const MakeDemoOptions& options, const ToolStreams& streams) {
    const std::string& dir = options.dir;
    if (Status made = demo::makeDemoInstall(dir); !made) {
        return failWith(streams, made.error().message);
    }
    streams.out << "Wrote the demo install to " << dir << "\n";
    return kExitSuccess;
}

} // namespace ae
