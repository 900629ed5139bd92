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
#include <compare>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string_view>
#include <vector>

namespace ae {

namespace {

using Json = OrderedJson;

// One object of an import file, checked and applied to its artifact's form.
struct ImportedArtifact {
    std::size_t row = 0;
    std::string label; // how errors and reports name it
    std::unique_ptr<ArtifactEdit> edit;
    std::vector<FieldDifference> changes;
    // The object as the import file gives it, kept for an artifact that changes, to be applied anew should
    // another program change the artifact's file before it is saved.
    std::unique_ptr<JsonDocument> object;
};

class ImportError {
public:
    explicit ImportError(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

std::string typeName(const Json& value) {
    return writtenNumberText(value) ? "number" : value.type_name();
}

// A JSON number of the import file as it was written (a whole number of 64 bits as its digits); none for any
// other value.
std::optional<std::string> numberWritten(const Json& value) {
    if (value.is_number_integer()) {
        return value.dump();
    }
    if (const std::optional<std::string_view> written = writtenNumberText(value)) {
        return std::string(*written);
    }
    return std::nullopt;
}

// The value of a number as written, where a double holds it; none for one beyond a double's range.
std::optional<double> valueOf(std::string_view written) {
    double value = 0;
    const auto read = std::from_chars(written.data(), written.data() + written.size(), value);
    if (read.ec != std::errc{} || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool isDigitsOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A JSON number as the text that a count's own field reads, so that the field decides and words its refusal
// as the window does: one written with digits alone as it is, one that stands for a whole number otherwise
// (4.0, 1e3) as that number's digits, and any other (negative, with a fraction, beyond every count) as
// written, which the field refuses with its bounds.
std::string countText(const std::string& written) {
    if (isDigitsOnly(written)) {
        return written;
    }
    const std::optional<double> value = valueOf(written);
    constexpr double kBeyondEveryCount = 4294967296.0;
    if (value && *value >= 0 && *value < kBeyondEveryCount && std::trunc(*value) == *value) {
        return std::to_string(static_cast<std::uint64_t>(*value));
    }
    return written;
}

// A JSON number as the text that an effect modifier's own field reads: one written with digits and a point
// as it is; one with an exponent that stands for a modifier's value (1e-2) as that value in digits, in the
// fewest that give it back; any other (negative, beyond 256) as written, which the field refuses with its
// bounds.
std::string modifierText(const std::string& written) {
    if (written.find_first_of("-eE") == std::string::npos) {
        return written;
    }
    const std::optional<double> value = valueOf(written);
    if (!value || *value < 0 || *value > 256) {
        return written;
    }
    std::array<char, 400> text{}; // the longest fixed form of a double has some 330 digits
    const auto end = std::to_chars(text.data(), text.data() + text.size(), *value, std::chars_format::fixed);
    return std::string(text.data(), end.ptr);
}

// Whether a value given for a field that is not editable is the one it has: numbers by their value, as JSON
// compares them (5.0 is 5).
bool sameValue(const Json& given, const Json& present) {
    if (const std::optional<std::string> written = numberWritten(given); written && present.is_number()) {
        const std::optional<double> value = valueOf(*written);
        return value && *value == present.get<double>();
    }
    return given == present;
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
// each object finds its row at once; rows that share a TagId stay together. Eight bytes a row.
class ArtifactRowsByTagId {
public:
    explicit ArtifactRowsByTagId(const Tags& tags) {
        const std::vector<TagEntry>& entries = tags.entries(TagKind::Arti);
        rows_.reserve(entries.size());
        for (std::size_t row = 0; row < entries.size(); ++row) {
            rows_.push_back({keyOf(entries[row].tagId), static_cast<std::uint32_t>(row)});
        }
        std::sort(rows_.begin(), rows_.end());
    }

    // Every row with this TagId text, in row order.
    std::vector<std::size_t> rows(const std::string& tagIdText) const {
        std::uint32_t key = 0; // "No Tag": every TagId of no tag reads so
        if (tagIdText != "No Tag") {
            const TagId id = TagId::fromText(tagIdText);
            if (tagIdText.size() != id.bytes.size() || id.isNoTag()) {
                return {}; // no TagId reads as this text
            }
            key = keyOf(id);
        }
        std::vector<std::size_t> found;
        for (auto row = std::lower_bound(rows_.begin(), rows_.end(), Row{key, 0});
             row != rows_.end() && row->key == key; ++row) {
            found.push_back(row->row);
        }
        return found;
    }

private:
    struct Row {
        std::uint32_t key;
        std::uint32_t row;
        friend auto operator<=>(const Row&, const Row&) = default;
    };

    // Two TagIds have one key when they read as one text: those of no tag all read "No Tag" (and one of
    // them is 00 00 00 00, whose word is 0).
    static std::uint32_t keyOf(const TagId& id) { return id.isNoTag() ? 0 : id.word(); }

    std::vector<Row> rows_;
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
        throw ImportError(label_ + (key.empty() ? "" : ", key " + quotedValue(key)) + ": " + reason);
    }

    std::size_t rowOf(const Json& object) const {
        const std::optional<std::string> tagIdKey = keyNamed(object, "tagId");
        const auto tagId = tagIdKey ? object.find(*tagIdKey) : object.end();
        if (tagId == object.end() || !tagId->is_string()) {
            fail("tagId", "needs the artifact's TagId as a string");
        }
        const std::optional<std::string> text = utf8ToLatin1(tagId->get_ref<const std::string&>());
        const std::vector<std::size_t> rows = text ? rowsByTagId_.rows(*text) : std::vector<std::size_t>();
        if (rows.empty()) {
            fail("tagId", "no artifact has the TagId " + quotedValue(tagId->get_ref<const std::string&>()));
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
            if (!sameValue(value, present_[key])) {
                fail(key, "not editable; it must stay " + present_[key].dump());
            }
            return;
        }
        if (named && field(*named).kind == FieldKind::Number && key.find('.') == std::string::npos) {
            const std::optional<std::string> written = numberWritten(value);
            if (!written) {
                fail(key, "must be a whole number, not a JSON " + typeName(value));
            }
            set(key, countText(*written));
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
                if (const std::optional<std::string> written = numberWritten(modifier)) {
                    set(field, modifierText(*written));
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

// The export, a piece at a time: what `array.dump(2) + "\n"` gives for the array of the JSON of every
// artifact that `selection` selects, in row order, one artifact's text after another, so that it is never
// held whole. Fails, naming the artifact, at the first that cannot be loaded; `write` gives false when a
// piece could not be written, which ends the export.
Status writeExport(const std::shared_ptr<Tags>& tags, const Globals& globals, const RowSelection& selection,
                   const std::function<bool(std::string_view piece)>& write) {
    const std::int32_t rows = tags->artiHeaderLength();
    bool first = true;
    for (std::int32_t row = 0; row < rows; ++row) {
        if (!selection.selects(static_cast<std::size_t>(row))) {
            continue;
        }
        const Result<ArtifactForm> form =
            ArtifactForm::load({tags->artiDataAtIndex(row), row}, tags, globals);
        if (!form) {
            return Error{describeRow(*tags, static_cast<std::size_t>(row)) +
                         " cannot be exported: " + form.error().message};
        }
        // An element of the array, as the array's own dump indents it: dumped inside an array of its own,
        // without that array's brackets.
        JsonDocument alone(OrderedJson::array());
        alone.json().push_back(artifactJson(*tags, static_cast<std::size_t>(row), ShownArtifact::of(*form)));
        const std::string text = alone.json().dump(2);
        const std::string_view element = std::string_view(text).substr(2, text.size() - 4); // "[\n" and "\n]"
        if (!write(first ? "[\n" : ",\n") || !write(element)) {
            return {};
        }
        first = false;
    }
    (void)write(first ? "[]\n" : "\n]\n");
    return {};
}

} // namespace

int runExport(const Globals& globals, const ExportOptions& options, const ToolStreams& streams) {
    const std::optional<std::string>& output = options.output;
    const std::shared_ptr<Tags> tags = readCatalogue(globals);
    const std::variant<RowSelection, int> made =
        RowSelection::make(tags, options.where, std::nullopt, false, streams);
    if (const int* status = std::get_if<int>(&made)) {
        return *status;
    }
    const RowSelection& selection = std::get<RowSelection>(made);
    if (!output) {
        const Status exported = writeExport(tags, globals, selection, [&streams](std::string_view piece) {
            return static_cast<bool>(streams.out << piece);
        });
        return exported ? kExitSuccess : failWith(streams, exported.error().message);
    }
    if (Status notAnArchive = refuseArchive(*output, globals); !notAnArchive) {
        // An artifact that cannot be exported is said first, as when the export is written.
        const Status exported = writeExport(tags, globals, selection, [](std::string_view) { return true; });
        return failWith(streams, (exported ? notAnArchive : exported).error().message);
    }
    // Written out in blocks of about this size: a write call for each artifact's few lines would be many.
    constexpr std::size_t kBlock = 64 * 1024;
    const ContentsProducer contents = [&](const std::function<bool(ByteView)>& write) {
        std::string block;
        const auto flush = [&] {
            const bool written =
                write(ByteView(reinterpret_cast<const std::uint8_t*>(block.data()), block.size()));
            block.clear();
            return written;
        };
        const Status exported = writeExport(tags, globals, selection, [&](std::string_view piece) {
            block += piece;
            return block.size() < kBlock || flush();
        });
        if (exported && !block.empty()) {
            (void)flush();
        }
        return exported;
    };
    if (Status written = writeFileAtomically(*output, contents); !written) {
        return failWith(streams, written.error().message);
    }
    return kExitSuccess;
}

int runImport(const Globals& globals, const ImportOptions& options, const ToolStreams& streams) {
    const std::string& file = options.file;
    const bool dryRun = options.dryRun;
    const std::string shownFile = escapeControls(utf8WithReplacement(file));
    const Result<ImportFile> input = ImportFile::open(file);
    if (!input) {
        return failWith(streams, input.error().message);
    }
    // Every object is checked as it is read: one, or each element of the array, in the file's order. Only
    // the artifacts that change are kept, with their edits. The first object refused ends the checking, but
    // the file is still read to its end, since a file that is not JSON fails the import first. Gives the
    // exit status of an import that fails.
    const auto importAll = [&](const std::shared_ptr<Tags>& tags,
                               std::vector<ImportedArtifact>& changed) -> std::optional<int> {
        ObjectImporter importer(tags, globals);
        changed.clear();
        std::vector<std::uint32_t> objectOfRow(static_cast<std::size_t>(tags->artiHeaderLength()), 0); // + 1
        std::optional<ImportError> refused;
        const Result<OrderedJson::value_t> type =
            input->read([&](JsonDocument& value, std::optional<std::size_t> index) {
                if (refused) {
                    return;
                }
                const std::string label = index ? "object " + std::to_string(*index) : "the object";
                try {
                    ImportedArtifact artifact = importer.import(value.json(), label);
                    if (const std::uint32_t seen = objectOfRow[artifact.row]; seen != 0) {
                        throw ImportError(artifact.label + ": its tagId is also the tagId of object " +
                                          std::to_string(seen - 1));
                    }
                    objectOfRow[artifact.row] = static_cast<std::uint32_t>(index.value_or(0) + 1);
                    if (!artifact.changes.empty()) {
                        artifact.object = std::make_unique<JsonDocument>(std::move(value.json()));
                        changed.push_back(std::move(artifact));
                    }
                } catch (const ImportError& error) {
                    refused = error;
                    changed.clear();
                }
            });
        if (!type) {
            return failWith(streams, type.error().message);
        }
        if (*type != OrderedJson::value_t::object && *type != OrderedJson::value_t::array) {
            return failWith(streams, shownFile + ": holds a JSON " + OrderedJson(*type).type_name() +
                                         ", not an object or an array");
        }
        if (refused) {
            return failWith(streams, shownFile + ": " + refused->message() + "; nothing was imported");
        }
        return std::nullopt;
    };
    std::shared_ptr<Tags> tags = readCatalogue(globals);
    std::vector<ImportedArtifact> changed;
    if (const std::optional<int> failed = importAll(tags, changed)) {
        return *failed;
    }
    // An import that writes holds the install's lock from before it checks the objects again to its last
    // write, so that every object is checked against, and applied to, the files as they are: the install as
    // read is brought up to date with what other programs' saves changed since. One that would write
    // nothing, or is refused, takes no lock: it finds that out first, and leaves the install as it was.
    std::optional<InstallLock> lock;
    if (!dryRun && !changed.empty()) {
        Result<InstallLock> taken = lockInstall(globals);
        if (!taken) {
            return failWith(streams, taken.error().message);
        }
        lock = std::move(*taken);
        tags->updateLooseFolders();
        if (const std::optional<int> failed = importAll(tags, changed)) {
            return *failed;
        }
    }

    for (const ImportedArtifact& artifact : changed) {
        streams.out << (dryRun ? "Would change " : "Changing ") << describeRow(*tags, artifact.row) << ":\n";
        for (const FieldDifference& change : artifact.changes) {
            streams.out << differenceLine(change) << "\n";
        }
    }
    if (changed.empty()) {
        streams.out << "Nothing to change: every artifact already has these values.\n";
        return kExitSuccess;
    }
    // Nothing is saved that the report above could not tell of.
    if (dryRun || !(streams.out << std::flush)) {
        return streams.out ? kExitSuccess : kExitFailure;
    }
    // The lock is held from here on: an import that is not a dry run and still has a change took it above.
    // Saves one artifact; when a program that does not lock the install changed its file since the read, the
    // install is read again and the artifact's object applied anew (on a catalogue of its own: the other
    // artifacts' edits were checked against this one). None when it needs no change any more.
    const auto save = [&](const ImportedArtifact& artifact) -> Result<std::optional<std::string>> {
        ReapplyingResolver resolver([&]() -> Result<std::optional<PendingSave>> {
            try {
                ObjectImporter fresh(readCatalogue(globals), globals);
                const ImportedArtifact again = fresh.import(artifact.object->json(), artifact.label);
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
    const auto savedList = [&] {
        std::string list;
        for (const std::string& path : saved) {
            list += (list.empty() ? "" : ", ") + utf8WithReplacement(globals.relativeToRoot(path));
        }
        return list.empty() ? std::string("none") : list;
    };
    const auto notSavedFrom = [&](std::size_t first) {
        std::vector<std::size_t> rows;
        for (std::size_t j = first; j < changed.size(); ++j) {
            rows.push_back(changed[j].row);
        }
        return describeRows(*tags, rows);
    };
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (!streams.out) {
            // What was saved could not be said: nothing more is saved, and standard error says what was.
            return failWith(streams, "import stopped: its report could not be written; saved: " +
                                         savedList() + "; not saved: " + notSavedFrom(i));
        }
        const Result<std::optional<std::string>> written = save(changed[i]);
        if (written && !*written) {
            streams.out << "Unchanged " << describeRow(*tags, changed[i].row)
                        << ": another program gave it these values meanwhile\n"
                        << std::flush;
            continue;
        }
        if (!written) {
            return failWith(streams, "import stopped: " + written.error().message +
                                         "; saved: " + savedList() + "; not saved: " + notSavedFrom(i));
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
