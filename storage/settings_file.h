#pragma once
// K.CNF, the settings file in the program directory: reading it (or making
// the defaults of a first run) with the data-directory rules, and writing
// it. Every access goes through the checked file access.
#include <string>
#include <string_view>

#include "storage/checked_file.h"
#include "storage/settings_block.h"

namespace kestril {

inline constexpr std::string_view kSettingsFileName = "K.CNF";

// Where the program runs, as the loading rules see it.
struct SettingsPlace {
  std::string programDirectory;  // "C:\KESTRIL\", up to and including its last "\"
  std::string startupDirectory;  // "C:\DATA"; "C:" when it could not be read
  int floppyCount = 0;
};

// The data-directory rules. A valid file's data directory on B: becomes A:
// on a machine with one floppy drive; a first run's is the program
// directory, or on a machine with exactly two floppy drives whose program
// directory lies on one of them, the other one. Then, unless both the
// program directory and the startup directory lie on A: or B:, the startup
// directory becomes the data directory.
void applyDataDirectoryRules(SettingsBlock& settings, const SettingsPlace& place, bool fileWasValid);

// Reads 966 bytes of K.CNF. A missing or short file, or one of another
// version, gives the defaults instead (a first run). The data-directory
// rules are applied either way. True when the file was valid.
[[nodiscard]] bool readSettingsFile(CheckedFileAccess& files, const SettingsPlace& place, SettingsBlock& settings);

// Writes the whole block as K.CNF anew, through a temporary file that
// replaces the old one: a failure, which the checked access has reported,
// leaves the old K.CNF as it was.
[[nodiscard]] bool writeSettingsFile(CheckedFileAccess& files, std::string_view programDirectory,
                                     const SettingsBlock& settings);

}  // namespace kestril
