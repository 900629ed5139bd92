#pragma once

#include <string>

namespace ae {

// Gives the file `from` the name `to` only while nothing stands at `to`, atomically: when something does
// (a link to nothing included), fails with EEXIST and changes nothing. Uses renameat2 with RENAME_NOREPLACE,
// and where the file system refuses that flag, `linkThenUnlink`. Gives 0 or an errno value.
int renameWithoutReplacing(const std::string& from, const std::string& to);

// The same by link(), which never replaces either, and then unlink() of `from`. A name `from` that cannot be
// removed afterwards stays as a second name of the file; the file is in place all the same.
int linkThenUnlink(const std::string& from, const std::string& to);

} // namespace ae
