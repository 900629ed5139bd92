/*
 * Builds a made-up install in memory and writes it to disk. demoModel fills an InstallModel with
 * archive tags, folders and loose files; archiveBytes lays out each archive's header tables and
 * data; writeInstall creates the folders first and then the files in them. Headers and data agree
 * because both take their positions from dataPositions. The field values and filler bytes are
 * computed from indexes rather than drawn at random, and makeDemoInstall refuses a target that
 * already holds something.
 */
#include "DemoInstall.h"

#include "artifact/DefinitionLayout.h"
#include "demo/DemoNames.h"
#include "install/Globals.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace ae::demo {

namespace {

// The kinds whose header tables an archive holds, in the order their data follows the tables.
std::vector<TagKind> kindsInArchive(const std::string& archiveName) {
    std::vector<TagKind> kinds;
    for (TagKind kind : kAllTagKinds) {
        if (archiveName == Globals::archiveName(kind)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// Where each tag's data lies in its archive: after the last header table of the archive, kind by kind.
std::vector<std::uint32_t> dataPositions(const InstallModel& model, TagKind kind) {
    const Globals layout = Globals::fromInstallRoot("/");
    const std::vector<TagKind> kinds = kindsInArchive(Globals::archiveName(kind));
    std::uint32_t next = 0;
    for (TagKind other : kinds) {
        // The furthest end of all the tables, whatever order they lie in, so that no data can
        // overlap a table.
        next = std::max(next, layout.headerStart(other) + layout.headerLength(other));
    }
    std::vector<std::uint32_t> positions;
    for (TagKind other : kinds) {
        for (const ArchiveTag& tag : model.tags(other)) {
            if (other == kind) {
                positions.push_back(next);
            }
            // Advances for the tags of every kind in the archive, since those of earlier kinds
            // push the wanted ones back. It uses the real data size, not lengthField: if the
            // tables end at 640 and the data blocks are 48 bytes each, the positions are 640, 688,
            // 736.
            next += static_cast<std::uint32_t>(tag.data.size());
        }
    }
    return positions;
}

// A tag's positionField or lengthField, when set, replaces the computed number in the header only;
// archiveBytes still puts the data at the computed position.
Bytes headerFor(const InstallModel& model, TagKind kind, std::size_t index, std::uint32_t dataPosition) {
    const ArchiveTag& tag = model.tags(kind)[index];
    return tagHeaderBlock(tag.name, tag.id, tag.positionField.value_or(dataPosition),
                          tag.lengthField.value_or(static_cast<std::uint32_t>(tag.data.size())));
}

Status writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return Error{"Cannot create " + utf8Text(path) + ": " + std::strerror(errno)};
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what the stream still buffers, so a write that fails only then is caught by
    // the check that follows.
    out.close();
    if (!out) {
        return Error{"Cannot write " + path.string() + ": " + std::strerror(errno)};
    }
    return {};
}

ArtifactValues demoArtifactValues(std::size_t i) {
    const auto pick = [](TagKind kind, std::size_t index, std::size_t count) {
        // The remainder keeps the reference among the first `count` tags of its kind: for i = 40
        // the collection index is 522 % 424 = 98.
        return demoTagId(kind, index % count);
    };
    ArtifactValues values;
    // The mask clears the top bit, so only the branch below sets it, for i = 4, 13, 22 and so on.
    // For i = 4 the sum is 0xCCB8, masked to 0x4CB8, and the branch makes it 0xCCB8 again.
    values.flagWord = static_cast<std::uint16_t>((i * 0x2F1B + 0x0413 * (i % 7)) & 0x7FFF);
    if (i % 9 == 4) {
        values.flagWord = static_cast<std::uint16_t>(values.flagWord | 0x8000); // a bit that no control shows
    }
    values.collection = pick(TagKind::Coll, i * 13 + 2, 424);
    values.monsterRestrictionTag = i % 5 == 0 ? TagId::noTag() : pick(TagKind::Mons, i * 7 + 1, 148);
    values.monsterOverrideTag = i % 3 == 0 ? TagId{} : pick(TagKind::Mons, i * 11 + 3, 148); // 00 00 00 00
    values.projectile = pick(TagKind::Proj, i * 37 + 5, 597);
    values.specialAbility = i % 4 == 1 ? TagId::noTag() : pick(TagKind::Stli, i * 17 + 9, 310);
    values.specializationRestriction = static_cast<std::uint16_t>(i % 3);
    // Every sixth artifact has 0 in both charge fields, by the same test on each line. For i = 3
    // they are 9 and 4.
    values.initialCharges = static_cast<std::uint16_t>(i % 6 == 0 ? 0 : (i * 3) % 50);
    values.initialChargeCount = static_cast<std::uint16_t>(i % 6 == 0 ? 0 : 1 + i % 5);
    values.inventory = static_cast<std::uint16_t>(i * 5);
    values.vanishSeconds = static_cast<std::uint16_t>(i % 4 == 0 ? 0 : 30 * i);
    for (std::size_t k = 0; k < kModifierCount; ++k) {
        // Each modifier is a pair of bytes, the first from 0 to 3 and the second over the full
        // byte range. For i = 2 the first pair is 2 and 62.
        values.modifiers[2 * k] = static_cast<std::uint8_t>((i + k) % 4);
        values.modifiers[2 * k + 1] = static_cast<std::uint8_t>((i * 31 + k * 17) % 256);
    }
    values.fillerSeed = static_cast<std::uint8_t>(i);
    return values;
}

// Data for a tag that is not an artifact: nothing reads it, but every block points at real bytes.
Bytes otherTagData(TagKind kind, std::size_t index) {
    // demoModel repeats this 48 as the length in the loose headers it builds for such tags, so the
    // two must change together.
    Bytes data(48);
    for (std::size_t b = 0; b < data.size(); ++b) {
        data[b] = static_cast<std::uint8_t>((index * 131 + b * 7 + kindIndex(kind) * 17) & 0xFF);
    }
    return data;
}

// Writes `name` into a header's name field, padded with NULs; a longer name is cut at the field's end.
void setHeaderName(Bytes& header, std::string_view name) {
    const auto field = header.begin() + static_cast<std::ptrdiff_t>(kTagNameOffset);
    // Clearing the whole field first matters when a header is renamed, as demoModel does:
    // otherwise the tail of a longer old name would remain. A name that fills the field leaves no
    // NUL at its end.
    std::fill_n(field, kTagNameSize, std::uint8_t{0});
    std::copy_n(name.begin(), std::min(name.size(), kTagNameSize), field);
}

std::string artifactFolder() {
    return "local/" + std::string(kindFolderName(TagKind::Arti));
}

} // namespace

// Fills the whole block with a pattern first and then writes the known fields over it, so bytes
// that no handled row covers keep recognisable values. Seed 2 at offset 1 gives 146 + 29 + 11 =
// 186. Definitions with different seeds differ in those bytes too.
Bytes artifactDefinition(const ArtifactValues& values) {
    Bytes definition(kDefinitionSize);
    for (std::size_t offset = 0; offset < definition.size(); ++offset) {
        definition[offset] = static_cast<std::uint8_t>((values.fillerSeed * 73 + offset * 29 + 11) & 0xFF);
    }
    // The default case serves the special ability, so another Reference row in kDefinitionFields
    // needs its own case here, or it receives that id. The number lambda below does the same with
    // the inventory value.
    const auto reference = [&](FieldId which) -> const TagId& {
        switch (which) {
        case FieldId::collection:
            return values.collection;
        case FieldId::monsterRestrictionTag:
            return values.monsterRestrictionTag;
        case FieldId::monsterOverrideTag:
            return values.monsterOverrideTag;
        case FieldId::projectile:
            return values.projectile;
        default:
            return values.specialAbility;
        }
    };
    const auto number = [&](FieldId which) {
        switch (which) {
        case FieldId::initialCharges:
            return values.initialCharges;
        case FieldId::initialCharges_To:
            return values.initialChargeCount;
        case FieldId::vanishesAfterTimePeriod_Seconds:
            return values.vanishSeconds;
        case FieldId::specializationRestriction:
            return values.specializationRestriction;
        default:
            return values.inventory;
        }
    };
    for (const FieldRow& row : kDefinitionFields) {
        // A window on the row's bytes, so the writes below count from 0. The row must lie within
        // kDefinitionSize, and its width must hold what its kind writes.
        const std::span<std::uint8_t> bytes = std::span(definition).subspan(row.offset, row.width);
        switch (row.kind) {
        case FieldKind::FlagWord:
            writeBig16(bytes, 0, values.flagWord);
            break;
        case FieldKind::Reference: {
            const TagId& id = reference(fieldOfRow(row));
            std::copy(id.bytes.begin(), id.bytes.end(), bytes.begin());
            break;
        }
        case FieldKind::Number:
            writeBig16(bytes, 0, number(fieldOfRow(row)));
            break;
        case FieldKind::ModifierBlock:
            std::copy(values.modifiers.begin(), values.modifiers.end(), bytes.begin());
            break;
        default:
            break; // the filler
        }
    }
    return definition;
}

Bytes tagHeaderBlock(std::string_view name, const TagId& id, std::uint32_t position, std::uint32_t length) {
    Bytes header(kTagHeaderSize);
    for (std::size_t offset = 0; offset < header.size(); ++offset) {
        // The pattern stays within A0 to DF, so header bytes outside the four fields written below
        // are never zero.
        header[offset] = static_cast<std::uint8_t>(0xA0 + (offset * 5) % 64);
    }
    setHeaderName(header, name);
    std::copy(id.bytes.begin(), id.bytes.end(), header.begin() + kTagIdField.offset);
    writeBig32(header, kTagPositionField.offset, position);
    writeBig32(header, kTagLengthField.offset, length);
    return header;
}

Bytes looseTagFile(const Bytes& header, const Bytes& data) {
    Bytes file = header;
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// `index` must be below the kind's tag count. The position is computed from the model as it
// stands, so the model's archive tags must be complete before this is called.
Bytes archiveHeaderBlock(const InstallModel& model, TagKind kind, std::size_t index) {
    return headerFor(model, kind, index, dataPositions(model, kind)[index]);
}

Bytes archiveBytes(const InstallModel& model, const std::string& archiveName) {
    const Globals layout = Globals::fromInstallRoot("/");
    Bytes archive;
    for (TagKind kind : kindsInArchive(archiveName)) {
        const std::vector<std::uint32_t> positions = dataPositions(model, kind);
        const std::size_t tableStart = layout.headerStart(kind);
        const std::size_t tableEnd = tableStart + layout.headerLength(kind);
        // Only ever grows the archive: with two kinds in one archive, the first kind's data
        // already lies beyond the second kind's table. Bytes added by resize are zero, so unused
        // table slots read as zeros.
        archive.resize(std::max(archive.size(), tableEnd));
        // Tags beyond the table's capacity get no header, yet the loop below still writes their
        // data, which keeps the later positions in step with dataPositions.
        const std::size_t blocks =
            std::min<std::size_t>(model.tags(kind).size(), layout.headerLength(kind) / kTagHeaderSize);
        for (std::size_t i = 0; i < blocks; ++i) {
            const Bytes header = headerFor(model, kind, i, positions[i]);
            std::copy(header.begin(), header.end(),
                      archive.begin() + static_cast<std::ptrdiff_t>(tableStart + kTagHeaderSize * i));
        }
        for (std::size_t i = 0; i < model.tags(kind).size(); ++i) {
            const Bytes& data = model.tags(kind)[i].data;
            archive.resize(std::max<std::size_t>(archive.size(), positions[i] + data.size()));
            std::copy(data.begin(), data.end(), archive.begin() + positions[i]);
        }
    }
    return archive;
}

InstallModel demoModel() {
    InstallModel model;
    const Globals layout = Globals::fromInstallRoot("/");
    for (TagKind kind : kAllTagKinds) {
        // As many tags as the header table has room for, so every table is full.
        const std::size_t count = layout.headerLength(kind) / kTagHeaderSize;
        for (std::size_t i = 0; i < count; ++i) {
            Bytes data =
                kind == TagKind::Arti ? artifactDefinition(demoArtifactValues(i)) : otherTagData(kind, i);
            model.tags(kind).push_back({demoTagName(kind, i), demoTagId(kind, i), std::move(data), {}, {}});
        }
    }
    // writeFile creates no folders, so each folder that an archive or a loose file goes into has
    // to be listed here.
    model.folders = {"tags", "local"};
    for (TagKind kind : kAllTagKinds) {
        model.folders.push_back("local/" + std::string(kindFolderName(kind)));
    }

    // A revised copy of an archive artifact, which takes that artifact's place in the list.
    const std::size_t revised = 3;
    // Starting from the archive artifact's own values keeps its filler seed, so bytes outside the
    // fields match the archive copy. The charge fields change from 9 and 4 to 4 and 6.
    ArtifactValues revisedValues = demoArtifactValues(revised);
    revisedValues.flagWord = 0x0A63;
    revisedValues.initialCharges = 4;
    revisedValues.initialChargeCount = 6;
    revisedValues.vanishSeconds = 90;
    revisedValues.modifiers[0] = 2;
    revisedValues.modifiers[1] = 0x80;
    const std::string revisedName = demoTagName(TagKind::Arti, revised) + " (revised)";
    // Taken from the archive's header so that the id stays the same; only the name differs. The
    // position in it is still the one within the archive.
    Bytes revisedHeader = archiveHeaderBlock(model, TagKind::Arti, revised);
    setHeaderName(revisedHeader, revisedName);
    model.looseFiles.push_back({artifactFolder() + "/" + revisedName,
                                looseTagFile(revisedHeader, artifactDefinition(revisedValues))});

    // A monster that only the local folder has, and an artifact that refers to it.
    const TagId newMonster = TagId::fromText("mnew");
    // The folder name written out here must match one that kindFolderName put into model.folders.
    // The 999 only selects a byte pattern and is no index into the model.
    model.looseFiles.push_back(
        {"local/monsters/Lamplit Moth",
         looseTagFile(tagHeaderBlock("Lamplit Moth", newMonster, 0, 48), otherTagData(TagKind::Mons, 999))});
    ArtifactValues addedValues = demoArtifactValues(40);
    addedValues.monsterOverrideTag = newMonster;
    addedValues.flagWord = 0x1085;
    const std::string addedName = "Lantern of Small Hours";
    model.looseFiles.push_back(
        {artifactFolder() + "/" + addedName,
         looseTagFile(tagHeaderBlock(addedName, TagId::fromText("anew"), 0, kDefinitionSize),
                      artifactDefinition(addedValues))});

    // A renamed collection.
    const std::string renamedCollection = "Amber Keep Restored";
    // Same id and same data as collection 0 of the archive, so the name is the only thing this
    // file changes for it.
    model.looseFiles.push_back(
        {"local/collections/" + renamedCollection,
         looseTagFile(tagHeaderBlock(renamedCollection, demoTagId(TagKind::Coll, 0), 0, 48),
                      otherTagData(TagKind::Coll, 0))});
    return model;
}

// Stops at the first failure and leaves what was already written in place. An existing file of the
// same name is replaced.
Status writeInstall(const InstallModel& model, const std::string& root) {
    std::error_code error;
    fs::create_directories(utf8Path(root), error);
    // The error code decides, not the return value: create_directories also returns false when the
    // folder is already there.
    if (error) {
        return Error{"Cannot make the folder " + root + ": " + error.message()};
    }
    for (const std::string& folder : model.folders) {
        fs::create_directories(utf8Path(root) / utf8Path(folder), error);
        if (error) {
            return Error{"Cannot make the folder " + utf8Text(utf8Path(root) / utf8Path(folder)) + ": " +
                         error.message()};
        }
    }
    for (const ArchiveRow& archive : kArchives) {
        const fs::path path = utf8Path(root) / "tags" / archive.fileName;
        if (Status written = writeFile(path, archiveBytes(model, archive.fileName)); !written) {
            return written;
        }
    }
    for (const LooseFile& file : model.looseFiles) {
        if (Status written = writeFile(utf8Path(root) / utf8Path(file.relativePath), file.contents);
            !written) {
            return written;
        }
    }
    return {};
}

Status makeDemoInstall(const std::string& dir) {
    std::error_code error;
    // A path that does not exist counts as a new folder, which writeInstall then creates. One that
    // cannot be examined also gets that far, and the failure is reported when the folder is made.
    const fs::file_status status = fs::status(utf8Path(dir), error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            return Error{dir + " exists and is not a folder; the demo install needs a new or empty folder"};
        }
        // A folder whose contents cannot be listed is refused as well, with the same message.
        if (!fs::is_empty(utf8Path(dir), error) || error) {
            return Error{dir +
                         " is not empty; the demo install is written only into a new or empty folder, so "
                         "that it never writes over an install"};
        }
    }
    return writeInstall(demoModel(), dir);
}

} // namespace ae::demo
