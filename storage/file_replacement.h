#pragma once
// Writing a whole file so that a failure at any point leaves its old
// contents: the new contents go to a temporary file beside it, which then
// takes the file's place in one step (Dos::replace). A failed write (a full
// disk, a critical error, a power cut) leaves the old file whole.
#include <functional>
#include <string>
#include <string_view>

#include "storage/checked_file.h"

namespace kestril {

// The temporary file for `path`: the same directory and base name, the
// extension's last character made "$" ("~" when it is "$" already), so the
// name is a valid 8.3 name that no account file or listing pattern uses:
// "C:\KESTRIL\K.CNF" gives "C:\KESTRIL\K.CN$", "HOME" gives "HOME.$".
[[nodiscard]] std::string temporaryPathFor(std::string_view path);

// Writes the file at `path` anew: creates its temporary file, has `write`
// write the new contents into it (false after a reported failure), closes
// it and moves it over `path`. After any failure, which the checked access
// has reported, the temporary file is removed and `path` is as it was (or
// still missing). The disk-full flag is cleared first, as for any new file.
[[nodiscard]] bool replaceFileContents(CheckedFileAccess& access, std::string_view path, bool mayCancel,
                                       const std::function<bool(CheckedFile& file)>& write);

}  // namespace kestril
