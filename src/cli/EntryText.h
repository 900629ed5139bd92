#pragma once

#include "catalogue/TagEntry.h"
#include "catalogue/Tags.h"
#include "install/Globals.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ae {

using OrderedJson = nlohmann::ordered_json;

// How a catalogue entry's name and TagId read for a person and in JSON. Names end at their first NUL; both
// are ISO 8859-1 texts, written out as UTF-8.
std::string shownName(const TagEntry& entry);
std::string tagIdText(const TagEntry& entry);
// A loose file's path relative to the InstallRoot, as UTF-8 (each byte that is not UTF-8 becomes U+FFFD).
std::string shownPath(const TagEntry& entry, const Globals& globals);

// One line of `list`: row, TagId, source ("archive", "override" or "added"), name and, for a loose file, its
// path. Control characters are written as \xNN.
std::string entryLine(const Tags& tags, std::size_t row);

// "#ROW TagId name", how messages name an artifact.
std::string describeRow(const Tags& tags, std::size_t row);
// Several rows so, joined by ", ".
std::string describeRows(const Tags& tags, const std::vector<std::size_t>& rows);

// The JSON object of `list --json`: "row", "tagId", "name", "source", "path".
OrderedJson entryJson(const Tags& tags, std::size_t row);

} // namespace ae
