#pragma once

#include "artifact/ArtifactForm.h"
#include "artifact/SavedBytes.h"
#include "artifact/ShownArtifact.h"
#include "catalogue/TagEntry.h"
#include "cli/EntryText.h"
#include "install/Globals.h"

#include <string>
#include <vector>

namespace ae {

// One artifact, row `row` of `tags`, as `show --json` and `export` write it: row, tagId, name, source, path,
// then the fields as the editor window shows them.
OrderedJson artifactJson(const Tags& tags, std::size_t row, const ShownArtifact& shown);

// The same for a person, a few lines a section.
std::string artifactText(const Tags& tags, std::size_t row, const ShownArtifact& shown);

// One changed field as a report lists it: "  field: before -> after", without the line's end.
std::string differenceLine(const FieldDifference& difference);

// The bytes that a save writes, one line a row of the layout tables: the offset in decimal and hex, the
// bytes in hex, the field's name, and for a field that the save changes from what was loaded, "*", what was
// loaded and why.
std::string savedBytesText(const HeaderArray& headerArray, const std::vector<SavedField>& fields);

// The same as a JSON array: "offset", "block", "field" (null for an undecoded range), "kind", "saved" and
// "loaded" (hex), "change" (null when the save writes what was loaded).
OrderedJson savedBytesJson(const std::vector<SavedField>& fields);

} // namespace ae
