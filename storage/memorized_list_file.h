#pragma once
// The memorized list file of an account: opening it and reading its image
// at account open, checking the image, writing it back at close, and
// creating the file for a new account. Every file operation goes through
// the checked file access, which has told the user of any failure by the
// time a function here returns false.
#include <cstdint>
#include <optional>
#include <string_view>

#include "storage/checked_file.h"
#include "storage/memorized_list.h"

namespace kestril {

class ProblemReport;

inline constexpr std::string_view kListMissingOrInvalid = "Memorized list file is missing or invalid.";

// The file between its opening and the read of its image.
struct OpenedListFile {
  CheckedFile file;  // not open when the file was made anew
  std::uint16_t usedSize = 0;
};

// Opens the file at `path` and checks its magic; nothing, with nothing
// shown, when it cannot be opened or read or has a wrong magic. The
// usedSize is the stored one, lowered to what the file holds.
[[nodiscard]] std::optional<OpenedListFile> openMemorizedListFileQuietly(CheckedFileAccess& access,
                                                                         std::string_view path);

// The same, except that a file that cannot be opened or read, or has a
// wrong magic, asks "Memorized list file is missing or invalid." with OK
// and Cancel: OK makes a new empty file and goes on with usedSize 0;
// Cancel (or a failure to make the file) gives nothing.
[[nodiscard]] std::optional<OpenedListFile> openMemorizedListFile(CheckedFileAccess& access, std::string_view path);

// Reads the opened file's image into `list` and closes the file.
// REQUIRES: list.capacity() > opened.usedSize.
[[nodiscard]] bool readMemorizedList(CheckedFileAccess& access, OpenedListFile& opened, MemorizedList& list);

// Closes an opened file that will not be read (the account open failed).
void closeMemorizedListFile(CheckedFileAccess& access, OpenedListFile& opened);

// Checks and repairs the image read (MemorizedList::check); damage shows
// "Memorized list file is damaged.  Some" / "information may be lost.".
void checkMemorizedList(MemorizedList& list, ProblemReport& problems);

// When the list changed, writes the file at `path` anew with its usedSize
// and image, and the bytes the old file held beyond them (the file is never
// shortened), through a temporary file that replaces the old one: a
// failure leaves the old file as it was. The caller clears the changed
// mark once everything of the close has been written.
[[nodiscard]] bool saveMemorizedList(CheckedFileAccess& access, std::string_view path, const MemorizedList& list);

// Creates the file at `path` anew: the magic and usedSize 0, or with
// `copy` its usedSize and image. A file cut short by a full disk is
// deleted again.
[[nodiscard]] bool createMemorizedListFile(CheckedFileAccess& access, std::string_view path,
                                           const MemorizedList* copy = nullptr);

}  // namespace kestril
