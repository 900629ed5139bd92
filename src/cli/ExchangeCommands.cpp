#include "ExchangeCommands.h"

#include "artifact/ArtifactEdit.h"
#include "artifact/InstallLock.h"
#include "artifact/SaveTarget.h"
#include "artifact/ShownArtifact.h"
#include "cli/ArtifactText.h"
#include "cli/EntryText.h"
#include "cli/ImportFile.h"
#include "cli/JsonDocument.h"
#include "cli/ReapplyingResolver.h"
#include "cli/RowSelection.h"
#include "codec/Text.h"
#include "platform/SafeFileWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <unordered_map>
#include <vector>

namespace ae {

namespace {

using Json = OrderedJson;

// One object of an import file, checked and applied to its artifact's form.
struct ImportedArtifact {
    const Json* object = nullptr; // where it came from in the import file
    std::size_t row = 0;
    std::string label; // how errors and reports name it
    std::unique_ptr<ArtifactEdit> edit;
    std::vector<FieldDifference> changes;
};

class ImportError {
public:
    explicit ImportError(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

std::string typeName(const Json& value) {
    return value.type_name();
}

// A JSON number as decimal text with "." as its point and no exponent, in the fewest digits that give the
// number back: 1.5 as "1.5", 2 as "2".
std::string numberText(const Json& number) {
    if (number.is_number_integer()) {
        return number.dump();
    }
    std::array<char, 400> text{}; // the longest fixed form of a double has some 330 digits
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), number.get<double>(), std::chars_format::fixed);
    return std::string(text.data(), written.ptr);
}

// The text of a JSON number that is whole (4, or 4.0); none for any other value.
std::optional<std::string> wholeNumberText(const Json& value) {
    if (value.is_number_integer()) {
        return value.dump();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::trunc(number) == number) {
            return numberText(value);
        }
    }
    return std::nullopt;
}

// The key of `object` that `key` names, in any case (the keys are names of the project's vocabulary); none
// when it has none.
std::optional<std::string> keyNamed(const OrderedJson& object, std::string_view key) {
    for (const auto& [known, value] : object.items()) {
        if (sameNameInAnyCase(known, key)) {
            return known;
        }
    }
    return std::nullopt;
}

// The artifact rows by their TagId texts (as NoTagCheck gives them), listed once for a whole import so that
// each object finds its row at once; rows that share a TagId stay together.
class ArtifactRowsByTagId {
public:
    explicit ArtifactRowsByTagId(const Tags& tags) {
        const std::vector<TagEntry>& entries = tags.entries(TagKind::Arti);
        rows_.reserve(entries.size());
        for (std::size_t row = 0; row < entries.size(); ++row) {
            rows_[Tags::NoTagCheck(entries[row].tagId.bytes)].push_back(row);
        }
    }

    // Every row with this TagId text, in row order.
    const std::vector<std::size_t>& rows(const std::string& tagIdText) const {
        static const std::vector<std::size_t> kNone;
        const auto found = rows_.find(tagIdText);
        return found == rows_.end() ? kNone : found->second;
    }

private:
    std::unordered_map<std::string, std::vector<std::size_t>> rows_;
};

// Turns an import file's object into edits on its artifact, or throws an ImportError naming the key and
// reason.
class ObjectImporter {
public:
    ObjectImporter(const std::shared_ptr<Tags>& tags, const Globals& globals)
        : tags_(tags), globals_(globals), rowsByTagId_(*tags) {}

    ImportedArtifact import(const Json& object, const std::string& label) {
        label_ = label;
        if (!object.is_object()) {
            fail("", "is a JSON " + typeName(object) + ", not an object");
        }
        ImportedArtifact imported;
        imported.row = rowOf(object);
        imported.label = label + " (" + describeRow(*tags_, imported.row) + ")";
        label_ = imported.label;
        const auto row = static_cast<std::int32_t>(imported.row);
        Result<ArtifactForm> form = ArtifactForm::load({tags_->artiDataAtIndex(row), row}, tags_, globals_);
        if (!form) {
            fail("", "cannot be loaded: " + form.error().message);
        }
        if (const std::optional<Error> unknown = form->loaded().unreadableLooseFileMayHoldIt()) {
            fail("", unknown->message);
        }
        const HeaderArray headerArray = form->loaded().headerArray();
        const ShownArtifact before = ShownArtifact::of(*form);
        present_ = artifactJson(*tags_, imported.row, before);
        imported.edit = std::make_unique<ArtifactEdit>(std::move(*form));
        edit_ = imported.edit.get();
        for (const auto& [key, value] : object.items()) {
            applyKey(key, value);
        }
        if (const std::vector<FieldError> errors = edit_->validate(); !errors.empty()) {
            fail(errors.front().field, errors.front().problem);
        }
        imported.changes = differences(before, edit_->shownAfterEdits());
        return imported;
    }

private:
    [[noreturn]] void fail(const std::string& key, const std::string& reason) const {
        throw ImportError(label_ + (key.empty() ? "" : ", key \"" + escapeControls(key) + "\"") + ": " +
                          reason);
    }

    std::size_t rowOf(const Json& object) const {
        const std::optional<std::string> tagIdKey = keyNamed(object, "tagId");
        const auto tagId = tagIdKey ? object.find(*tagIdKey) : object.end();
        if (tagId == object.end() || !tagId->is_string()) {
            fail("tagId", "needs the artifact's TagId as a string");
        }
        const std::optional<std::string> text = utf8ToLatin1(tagId->get_ref<const std::string&>());
        static const std::vector<std::size_t> kNone;
        const std::vector<std::size_t>& rows = text ? rowsByTagId_.rows(*text) : kNone;
        if (rows.empty()) {
            fail("tagId", "no artifact has the TagId \"" + escapeControls(tagId->get<std::string>()) + "\"");
        }
        if (rows.size() > 1) {
            fail("tagId", "several artifacts have this TagId (" + describeRows(*tags_, rows) + ")");
        }
        return rows.front();
    }

    void applyKey(const std::string& given, const Json& value) {
        // Each key as the JSON form spells it: a key that names none is refused below, as given.
        const std::string key = keyNamed(present_, given).value_or(given);
        static const std::set<std::string> kIgnored = {"row", "source", "path"};
        if (kIgnored.count(key) != 0) {
            return;
        }
        const std::optional<FieldId> named = fieldNamed(key);
        if (ArtifactEdit::isReadOnlyField(key) && present_.contains(key)) {
            if (value != present_[key]) {
                fail(key, "not editable; it must stay " + present_[key].dump());
            }
            return;
        }
        if (named && field(*named).kind == FieldKind::Number && key.find('.') == std::string::npos) {
            const std::optional<std::string> whole = wholeNumberText(value);
            if (!whole) {
                fail(key, "must be a whole number, not " +
                              (value.is_number() ? value.dump() : "a JSON " + typeName(value)));
            }
            set(key, *whole);
            return;
        }
        if (key == jsonGroup(FieldKind::FlagWord)) {
            applyGroup(key, value, [&](const std::string& flag, const Json& on) {
                if (!on.is_boolean()) {
                    fail(key + "." + flag, "must be true or false, not a JSON " + typeName(on));
                }
                set(flag, on.get<bool>() ? "true" : "false");
            });
            return;
        }
        if (key == jsonGroup(FieldKind::ModifierBlock)) {
            applyGroup(key, value, [&](const std::string& field, const Json& modifier) {
                // The text form that export writes, or a JSON number, taken as the text that it spells.
                if (modifier.is_number()) {
                    set(field, numberText(modifier));
                    return;
                }
                if (!modifier.is_string()) {
                    fail(key + "." + field, "must be a number or a string, not a JSON " + typeName(modifier));
                }
                const std::optional<std::string> latin1 = utf8ToLatin1(modifier.get<std::string>());
                if (!latin1) {
                    fail(key + "." + field, "has characters that a tag cannot hold");
                }
                set(field, *latin1);
            });
            return;
        }
        if (key == jsonGroup(FieldKind::Reference)) {
            applyGroup(key, value, [&](const std::string& field, const Json& text) {
                if (!text.is_string()) {
                    fail(key + "." + field, "must be a string, not a JSON " + typeName(text));
                }
                const std::optional<std::string> latin1 = utf8ToLatin1(text.get<std::string>());
                if (!latin1) {
                    fail(key + "." + field, "has characters that a tag cannot hold");
                }
                set(field, *latin1);
            });
            return;
        }
        fail(key, "no such key");
    }

    template <class Apply>
    void applyGroup(const std::string& key, const Json& value, Apply apply) {
        if (!value.is_object()) {
            fail(key, "must be an object, not a JSON " + typeName(value));
        }
        for (const auto& [given, fieldValue] : value.items()) {
            const std::optional<std::string> field = keyNamed(present_[key], given);
            if (!field) {
                fail(key + "." + given, "no such key");
            }
            apply(*field, fieldValue);
        }
    }

    void set(const std::string& field, const std::string& value) {
        if (const auto error = edit_->set(field, value)) {
            fail(field, error->message);
        }
    }

    std::shared_ptr<Tags> tags_;
    const Globals& globals_;
    ArtifactRowsByTagId rowsByTagId_;
    std::string label_;
    OrderedJson present_;
    ArtifactEdit* edit_ = nullptr;
};

} // namespace

int runExport(const Globals& globals, const ExportOptions& options, const ToolStreams& streams) {
    const std::optional<std::string>& output = options.output;
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const std::variant<RowSelection, int> selection =
        RowSelection::make(tags, options.where, std::nullopt, false, streams);
    if (const int* status = std::get_if<int>(&selection)) {
        return *status;
    }
    JsonDocument document(OrderedJson::array());
    OrderedJson& array = document.json();
    for (std::int32_t row = 0; row < tags->artiHeaderLength(); ++row) {
        if (!std::get<RowSelection>(selection).selects(static_cast<std::size_t>(row))) {
            continue;
        }
        const Result<ArtifactForm> form =
            ArtifactForm::load({tags->artiDataAtIndex(row), row}, tags, globals);
        if (!form) {
            return failWith(streams, describeRow(*tags, static_cast<std::size_t>(row)) +
                                         " cannot be exported: " + form.error().message);
        }
        array.push_back(artifactJson(*tags, static_cast<std::size_t>(row), ShownArtifact::of(*form)));
    }
    const std::string text = array.dump(2) + "\n";
    if (!output) {
        streams.out << text;
        return kExitSuccess;
    }
    if (Status notAnArchive = refuseArchive(*output, globals); !notAnArchive) {
        return failWith(streams, notAnArchive.error().message);
    }
    if (Status written = writeFileAtomically(
            *output, ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        !written) {
        return failWith(streams, written.error().message);
    }
    return kExitSuccess;
}

int runImport(const Globals& globals, const ImportOptions& options, const ToolStreams& streams) {
    const std::string& file = options.file;
    const bool dryRun = options.dryRun;
    const std::string shownFile = escapeControls(utf8WithReplacement(file));
    const Result<JsonDocument> document = readImportFile(file);
    if (!document) {
        return failWith(streams, document.error().message);
    }
    const Json* json = &document->json();
    if (!json->is_object() && !json->is_array()) {
        return failWith(streams,
                        shownFile + ": holds a JSON " + json->type_name() + ", not an object or an array");
    }
    // The objects are read where they lie in the document: one, or each element of the array.
    const bool isArray = json->is_array();
    const std::size_t objectCount = isArray ? json->size() : 1;
    const auto importAll = [&](const std::shared_ptr<Tags>& tags, std::vector<ImportedArtifact>& imported) {
        ObjectImporter importer(tags, globals);
        imported.clear();
        imported.reserve(objectCount);
        std::map<std::size_t, std::string> rowsSeen;
        for (std::size_t i = 0; i < objectCount; ++i) {
            const std::string label = isArray ? "object " + std::to_string(i) : "the object";
            const Json& object = isArray ? (*json)[i] : *json;
            ImportedArtifact artifact = importer.import(object, label);
            artifact.object = &object;
            if (const auto seen = rowsSeen.find(artifact.row); seen != rowsSeen.end()) {
                throw ImportError(artifact.label + ": its tagId is also the tagId of " + seen->second);
            }
            rowsSeen.emplace(artifact.row, label);
            imported.push_back(std::move(artifact));
        }
    };
    const auto anyChange = [](const std::vector<ImportedArtifact>& imported) {
        return std::any_of(imported.begin(), imported.end(),
                           [](const ImportedArtifact& artifact) { return !artifact.changes.empty(); });
    };
    std::shared_ptr<Tags> tags = readCatalogue(globals);
    std::vector<ImportedArtifact> imported;
    // An import that writes holds the install's lock from before its read of the install to its last write,
    // so that every object is checked against, and applied to, the files as they are. One that would write
    // nothing, or is refused, takes no lock: it finds that out first, and leaves the install as it was.
    std::optional<InstallLock> lock;
    try {
        importAll(tags, imported);
        if (!dryRun && anyChange(imported)) {
            Result<InstallLock> taken = lockInstall(globals);
            if (!taken) {
                return failWith(streams, taken.error().message);
            }
            lock = std::move(*taken);
            tags = readCatalogue(globals);
            importAll(tags, imported);
        }
    } catch (const ImportError& error) {
        return failWith(streams, shownFile + ": " + error.message() + "; nothing was imported");
    }

    std::vector<const ImportedArtifact*> changed;
    for (const ImportedArtifact& artifact : imported) {
        if (!artifact.changes.empty()) {
            changed.push_back(&artifact);
        }
    }
    for (const ImportedArtifact* artifact : changed) {
        streams.out << (dryRun ? "Would change " : "Changing ") << describeRow(*tags, artifact->row) << ":\n";
        for (const FieldDifference& change : artifact->changes) {
            streams.out << differenceLine(change) << "\n";
        }
    }
    if (changed.empty()) {
        streams.out << "Nothing to change: every artifact already has these values.\n";
        return kExitSuccess;
    }
    if (dryRun) {
        return kExitSuccess;
    }
    // The lock is held from here on: an import that is not a dry run and still has a change took it above.
    // Saves one artifact; when a program that does not lock the install changed its file since the read, the
    // install is read again and the artifact's object applied anew. None when it needs no change any more.
    const auto save = [&](const ImportedArtifact& artifact) -> Result<std::optional<std::string>> {
        ReapplyingResolver resolver([&]() -> Result<std::optional<PendingSave>> {
            try {
                ObjectImporter fresh(readCatalogue(globals), globals);
                const ImportedArtifact again = fresh.import(*artifact.object, artifact.label);
                if (again.changes.empty()) {
                    return std::optional<PendingSave>();
                }
                return std::optional<PendingSave>(PendingSave::of(again.edit->formWithPanel()));
            } catch (const ImportError& error) {
                return Error{error.message()};
            }
        });
        HeldLock held(*lock);
        Result<SaveEnd> end =
            saveResolvingConflicts(PendingSave::of(artifact.edit->formWithPanel()), globals, held, resolver);
        if (!end) {
            return end.error();
        }
        if (end->kind == SaveEnd::Kind::Saved) {
            return std::optional<std::string>(end->path);
        }
        if (end->kind == SaveEnd::Kind::NothingToChange) {
            return std::optional<std::string>();
        }
        return Error{describeRow(*tags, artifact.row) + ": its file kept changing while it was saved, by a "
                                                        "program that does not lock the install"};
    };
    std::vector<std::string> saved;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        const Result<std::optional<std::string>> written = save(*changed[i]);
        if (written && !*written) {
            streams.out << "Unchanged " << describeRow(*tags, changed[i]->row)
                        << ": another program gave it these values meanwhile\n"
                        << std::flush;
            continue;
        }
        if (!written) {
            std::vector<std::size_t> notSaved;
            for (std::size_t j = i; j < changed.size(); ++j) {
                notSaved.push_back(changed[j]->row);
            }
            std::string savedList;
            for (const std::string& path : saved) {
                savedList +=
                    (savedList.empty() ? "" : ", ") + utf8WithReplacement(globals.relativeToRoot(path));
            }
            return failWith(streams, "import stopped: " + written.error().message +
                                         "; saved: " + (savedList.empty() ? "none" : savedList) +
                                         "; not saved: " + describeRows(*tags, notSaved));
        }
        saved.push_back(**written);
        // Flushed at once, so that an import killed during a later save has said what it wrote.
        streams.out << "Saved " << escapeControls(utf8WithReplacement(globals.relativeToRoot(**written)))
                    << "\n"
                    << std::flush;
    }
    return kExitSuccess;
}

} // namespace ae
