/*
 * Loads the settings at start and writes them back at exit, working on the program's settings
 * block. Loading also records the startup directory and whether the settings are on a floppy,
 * which saving later uses to decide whether to ask for the program disk.
 */
#include "shell/app/program_settings.h"

#include <string>

#include "shell/app/machine_facts.h"
#include "shell/app/program.h"
#include "shell/app/start_sequence.h"
#include "shell/framework/message_box.h"
#include "storage/settings_file.h"

namespace kestril {

namespace {

// Strictly less: a directory of exactly kDataDirectoryWidth characters is already too long.
bool fitsTheField(const std::string& directory) { return directory.size() < kDataDirectoryWidth; }

// What K.CNF keeps in place of a data directory too long for its field.
std::string storableFallback(const Program& program) {
  if (fitsTheField(program.programDirectory)) return program.programDirectory;
  // The first two characters are the drive, as in "C:" from "C:\APPS\".
  return program.programDirectory.substr(0, 2);
}

void warnDirectoryTooLong(Program& program, const std::string& directory, const std::string& fallback) {
  (void)messageBox(program.windows, 0, "W A R N I N G",
                   {"The data directory is too long to be saved:", directory,
                    "K.CNF holds at most " + std::to_string(kDataDirectoryWidth - 1) + " characters, so", fallback,
                    "is saved in its place."});
}

}  // namespace

bool loadSettings(Program& program) {
  program.startupDirectory = currentDirectoryText(program.machine.dos());
  // Drive letters count up from A: with two floppies the bound is 'C', so A and B are floppies and
  // C is not. The program directory and floppyCount must be set before this.
  program.settingsOnFloppy =
      !program.programDirectory.empty() && program.programDirectory[0] < 'A' + program.floppyCount;
  const SettingsPlace place{program.programDirectory, program.startupDirectory, program.floppyCount};
  program.firstRun = !readSettingsFile(program.files, place, program.settings);
  // Has to follow the read, so that it overrides whatever the read left in the block.
  program.settings.headerCommitsOn = true;
  return !program.firstRun;
}

void saveSettings(Program& program) {
  if (program.settingsOnFloppy && !waitForProgramDisk(program, true)) return;
  // Works on a copy, so a shortened directory goes only to the file and the running program keeps
  // the full one.
  SettingsBlock stored = program.settings;
  if (!fitsTheField(stored.dataDirectory)) {
    stored.dataDirectory = storableFallback(program);
    warnDirectoryTooLong(program, program.settings.dataDirectory, stored.dataDirectory);
  }
  (void)writeSettingsFile(program.files, program.programDirectory, stored);
}

}  // namespace kestril
