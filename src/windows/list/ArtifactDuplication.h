#pragma once

#include "catalogue/TagId.h"
#include "catalogue/Tags.h"
#include "windows/common/UserPrompts.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace ae {

class ArtifactForm;
struct TagEntry;

// The loose file of a new artifact, just written.
struct CreatedArtifact {
    std::string path;
    TagId tagId;
};

// Makes a new loose artifact from the one at `sourceRow` of the catalogue that the list shows: asks its name
// and TagId, then, under the install's lock, reads the install as it is now, takes the source's bytes from
// the disk and writes the new file through the safe save, which never replaces a file. None when the user
// cancels or it cannot be made; the user was told why.
std::optional<CreatedArtifact> duplicateAsNewArtifact(QWidget* parent, const UserPrompts& prompts,
                                                      const Tags& listed, std::int32_t sourceRow);

// What the editor adds to its question about unsaved edits before `source` is duplicated: that the new
// artifact is made from the source as it is saved, when the editor's form `open` is the source's; empty
// otherwise.
QString duplicationWarning(const ArtifactForm* open, const TagEntry& source);

} // namespace ae
