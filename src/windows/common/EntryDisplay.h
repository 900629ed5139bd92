#pragma once

#include "catalogue/TagEntry.h"
#include "install/Globals.h"

#include <QString>

#include <string_view>

namespace ae {

// How a catalogue entry reads in a window. Names and TagIds are ISO 8859-1 texts, one character a byte; a
// name ends at its first NUL.
QString displayedName(const TagEntry& entry);
QString displayedTagId(const TagEntry& entry);

// Where an artifact entry's data comes from: "the archive "small install"", or the loose file's path relative
// to the install.
QString displayedSource(const TagEntry& entry, const Globals& globals);

// ISO 8859-1 text (a tag's name, say), one character a byte.
QString fromLatin1(std::string_view text);

// A path of the file system as text, in the system's encoding of file names.
QString displayedPath(const std::string& path);

} // namespace ae
