#pragma once
// File names typed for accounts: new accounts, copies and renames. One
// variant refuses an extension, the other allows one.
#include <string>
#include <string_view>

#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

struct FileNameRules {
  bool extensionAllowed = false;
  bool singleFloppy = false;  // the machine has one floppy drive: "B:" does not exist
  // A drive or directory without a name ("A:", "C:\\BACKUP\\") is accepted:
  // the caller supplies the name.
  bool placeWithoutName = false;
};

enum class FileNameProblem {
  None,
  NoDriveB,  // "B:" on a single-floppy machine
  Invalid,
};

struct CleanedFileName {
  std::string name;  // upper case, blanks as "_", brackets removed; empty unless accepted
  FileNameProblem problem = FileNameProblem::None;
};

// Checks and cleans a typed name (its surrounding blanks removed). A ":"
// may only be the second character (the drive); "\" and ":" separate path
// components. The characters * ? " / | < > + = ; , and any below "!" but the
// blank make it invalid; blanks become "_"; "[" and "]" are removed; letters
// fold to upper case. The last component must be a name of 1 to 8
// characters and, where allowed, a "." and an extension of at most 3; a
// second "." is invalid. Where no extension is allowed, a DOS device name
// (CON, NUL, PRN, AUX, LPT1..LPT3) is invalid too. An empty text is
// accepted only when `emptyAllowed`.
[[nodiscard]] CleanedFileName clean_file_name(std::string_view text, const FileNameRules& rules,
                                              bool emptyAllowed = false);

// What a file-name field hands on: the cleaned name once accepted, and a
// permission the caller may give for the next validation only.
struct FileNameEntry {
  std::string name;
  bool emptyAllowedOnce = false;  // reset by the next validation
};

// Cleans the field's text and writes the cleaned name back into it, or
// shows "Invalid File Name" with the rules of the variant ("Invalid Name" /
// "You don't have a B: drive" for drive B on a single-floppy machine).
// REQUIRES: `entry` outlives the form.
[[nodiscard]] FieldValidator makeFileNameValidator(WindowRing& ring, FileNameRules rules, FileNameEntry& entry);

}  // namespace kestril
