#pragma once

#include "catalogue/TagId.h"

#include <string>
#include <string_view>

namespace ae {

// The file name under which an artifact is saved, made from its name text (as NoTagCheck gives it) so that it
// is always one harmless path component: the name up to its first NUL; characters from 0x80 up in UTF-8;
// control characters and / \ : * ? " < > | as "_"; a leading or trailing dot or blank as "_"; a name that a
// Windows system reserves (CON, PRN, AUX, NUL, COM1-9, LPT1-9, before any dot, in any case) with "_" in
// front; and, when nothing is left, "artifact-" and the TagId's eight hex digits. A name that is already safe
// stays as it is.
std::string safeFileName(std::string_view nameText, const TagId& tagId);

// A TagId's text, made safe for a file name in the same way (without the rules for the ends).
std::string safeTagIdText(const TagId& tagId);

} // namespace ae
