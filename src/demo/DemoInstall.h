#pragma once

#include "catalogue/TagId.h"
#include "codec/Bytes.h"
#include "codec/Result.h"
#include "install/TagKind.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ae::demo {

// An install described in memory, to be written to disk: what the archives' header tables list, the data the
// blocks point at, and the loose files. The demo install is one such model; tests vary it before writing.

struct ArchiveTag {
    std::string name; // at most 32 bytes; the header's name field is padded with NULs
    TagId id;
    Bytes data;
    // The block's position and length fields; by default where the data is written and its size.
    std::optional<std::uint32_t> positionField;
    std::optional<std::uint32_t> lengthField;
};

struct LooseFile {
    std::string relativePath; // from the InstallRoot: "local/artifacts/Ember Lantern"
    Bytes contents;
};

struct InstallModel {
    std::array<std::vector<ArchiveTag>, kAllTagKinds.size()> archive; // by kind, in header-table order
    std::vector<std::string> folders;                                 // from the InstallRoot, made in order
    std::vector<LooseFile> looseFiles;

    std::vector<ArchiveTag>& tags(TagKind kind) { return archive[kindIndex(kind)]; }
    const std::vector<ArchiveTag>& tags(TagKind kind) const { return archive[kindIndex(kind)]; }
};

// The values of one artifact definition, field by field.
struct ArtifactValues {
    std::uint16_t flagWord = 0;
    TagId collection = TagId::noTag();
    TagId monsterRestrictionTag = TagId::noTag();
    TagId monsterOverrideTag = TagId::noTag();
    TagId projectile = TagId::noTag();
    TagId specialAbility = TagId::noTag();
    std::uint16_t specializationRestriction = 0;
    std::uint16_t initialCharges = 0;
    std::uint16_t initialChargeCount = 0; // the stored count, bytes 12-13
    std::uint16_t inventory = 0;
    std::uint16_t vanishSeconds = 0;
    std::array<std::uint8_t, 18> modifiers{};
    std::uint8_t fillerSeed = 0; // varies the 118 bytes that nothing decodes
};

// The 168 bytes of a definition.
Bytes artifactDefinition(const ArtifactValues& values);

// A 64-byte tag header. The bytes that the catalogue does not read hold a pattern, so that code which must
// carry them unchanged is seen to do so.
Bytes tagHeaderBlock(std::string_view name, const TagId& id, std::uint32_t position, std::uint32_t length);

// A loose tag file: the header, then the data.
Bytes looseTagFile(const Bytes& header, const Bytes& data);

// The three archives of a model, as bytes: every header table at its fixed offset, the data after the tables.
Bytes archiveBytes(const InstallModel& model, const std::string& archiveName);

// The header block that the model's archive holds for archive tag `index` of `kind`.
Bytes archiveHeaderBlock(const InstallModel& model, TagKind kind, std::size_t index);

// The demo install: 31 artifacts, 424 collections, 148 monsters, 597 projectiles and 310 string lists with
// invented names, and a "local" folder that overrides one artifact and one collection and adds an artifact
// and a monster. The same bytes on every run.
InstallModel demoModel();

// Writes a model below `root`, making folders as needed.
Status writeInstall(const InstallModel& model, const std::string& root);

// Writes the demo install into `dir`, which must be missing or an empty folder, so that no install is ever
// written over.
Status makeDemoInstall(const std::string& dir);

} // namespace ae::demo
