#pragma once
// An account's three files as a whole: deleting and renaming them in the
// order that keeps a power cut harmless. The data file (".KCH") is what
// makes an account: a rename moves it last and a delete removes it first,
// so that a cut leaves either the whole account, or an account that opens
// after rebuilding its speedup file, or no account at all.
#include <array>
#include <string>
#include <string_view>

namespace kestril {

class CheckedFileAccess;

// Rename order; deletes go through it backwards.
inline constexpr std::array<std::string_view, 3> kAccountFileOrder = {".KIX", ".KML", ".KCH"};

// Deletes one file through the checked access, armed for the path's drive;
// false when DOS refused it or a critical error was reported.
[[nodiscard]] bool deleteAccountFile(CheckedFileAccess& files, std::string_view path);

// Deletes the account's ".KCH", ".KML" and ".KIX" in that order, stopping
// after a critical error. True when all three were deleted.
[[nodiscard]] bool deleteAccountFiles(CheckedFileAccess& files, std::string_view basePath);

// Deletes whatever of the three files exists, data file first, without
// telling anyone: the remains of a copy that did not finish.
void removeAccountFilesQuietly(CheckedFileAccess& files, std::string_view basePath);

// Renames the three files of `oldBase` to `newBase` in table order. On the
// first refusal "Can't rename the account.  Make sure" / "the name is not
// already in use." is shown and the renames done are undone; an undo that
// fails shows "Renaming Error" with both paths. True when all three moved.
[[nodiscard]] bool renameAccountFiles(CheckedFileAccess& files, std::string_view oldBase, std::string_view newBase);

}  // namespace kestril
