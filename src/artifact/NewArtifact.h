#pragma once

#include "artifact/InstallLock.h"
#include "catalogue/TagId.h"
#include "catalogue/Tags.h"
#include "codec/Bytes.h"
#include "codec/Result.h"
#include "install/Globals.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ae {

// The longest name that a new artifact takes: its name field holds 32 bytes, and one NUL at least ends it.
inline constexpr std::size_t kLongestNewArtifactName = 31;

// A new loose artifact made from another: the source's 232 bytes as they are on the disk, with a new name
// and a TagId that no entry of any kind uses; every other byte is the source's.
struct NewArtifactPlan {
    Bytes contents;
    std::string name; // ISO 8859-1
    TagId tagId;
    std::string sourcePath; // the loose file or the archive that the bytes came from
};

// Why a name cannot be a new artifact's: it must have 1 to 31 bytes of ISO 8859-1, none of them NUL, and
// must not begin with four FF bytes, which read as no name.
Status checkNewArtifactName(std::string_view name);

// A TagId typed for a new artifact (ISO 8859-1): four characters, not all 00 or all FF bytes (which name no
// tag), and held by no entry of any kind of the catalogue; an error names the entry that holds it.
Result<TagId> checkNewTagId(const Tags& catalogue, std::string_view text);

// A TagId that no entry of any kind holds, made from the name so that it reads as the name does: the name's
// first four letters and digits in small letters (padded with 0), then with its last one, two, three or all
// four characters varied over 0-9 and a-z, in that order.
Result<TagId> freshTagId(const Tags& catalogue, std::string_view name);

// The rows of the artifacts named `name` (ISO 8859-1) in any case. A new artifact may take such a name, but
// the name then picks none of them (the matching rule finds several), and only their TagIds tell them apart.
std::vector<std::size_t> artifactsNamedAlike(const Tags& catalogue, std::string_view name);

// The new artifact made from the one at `sourceRow`, read from the disk now, with `name` and `tagIdText`
// (or a fresh TagId when none is given). Fails, saying what is wrong, for a refused name or TagId, or when
// the source cannot be read whole.
Result<NewArtifactPlan> planNewArtifact(const Tags& catalogue, std::int32_t sourceRow, std::string_view name,
                                        const std::optional<std::string>& tagIdText);

// Writes the plan as a new loose file in "local/artifacts" through the safe save: a free file name by the
// safe-name rules, and a file that must be new, so that nothing is ever replaced (saveResolvingConflicts,
// with the bytes as planned). The caller holds `lock` from the catalogue read that the plan came from to this
// write, so that no other save of ours takes the TagId or the name meanwhile. A loose file that the catalogue
// could not read, or that another program put there since, may hold the TagId: the folder is looked through
// first (with `catalogue`, the plan's, for the files it knows), and the write refused when any file holds it
// or cannot be read. Logs "Successfuly wrote to file" or "Could not Write to file"; gives the path written.
Result<std::string> writeNewArtifact(const NewArtifactPlan& plan,
                                     const std::shared_ptr<const Tags>& catalogue, const InstallLock& lock);

} // namespace ae
