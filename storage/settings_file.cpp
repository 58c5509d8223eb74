/*
 * Loads and saves the settings block and settles which data directory the run uses. Reading opens,
 * reads, decodes and compares the version; a failure at any of these steps ends in the defaults,
 * and then the directory rules run on the result. Writing encodes the block first and hands the
 * bytes to the file replacement.
 */
#include "storage/settings_file.h"

#include <cctype>

#include "storage/file_replacement.h"

namespace kestril {

namespace {

// An empty path gives '\0', which matches no drive. The cast to unsigned char is needed because
// toupper is undefined for negative values.
char driveLetter(std::string_view path) {
  return path.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
}

bool onFloppyLetter(std::string_view path) {
  const char drive = driveLetter(path);
  return drive == 'A' || drive == 'B';
}

// No separator is added, so the directory must end with its "\".
std::string settingsPath(std::string_view programDirectory) {
  return std::string(programDirectory) + std::string(kSettingsFileName);
}

// The first run's data directory.
std::string defaultDataDirectory(const SettingsPlace& place) {
  // Only the letter is exchanged: with two floppy drives "A:\KESTRIL\" becomes "B:\KESTRIL\".
  std::string directory = place.programDirectory;
  if (place.floppyCount == 2 && onFloppyLetter(directory)) directory[0] = driveLetter(directory) == 'A' ? 'B' : 'A';
  return directory;
}

}  // namespace

void applyDataDirectoryRules(SettingsBlock& settings, const SettingsPlace& place, bool fileWasValid) {
  if (!fileWasValid) {
    settings.dataDirectory = defaultDataDirectory(place);
  } else if (driveLetter(settings.dataDirectory) == 'B' && place.floppyCount == 1) {
    settings.dataDirectory[0] = 'A';
  }
  // Runs last and overrides the choice above: with the program in "C:\KESTRIL\" and a startup
  // directory of "C:\DATA", the result is "C:\DATA" whatever the file held.
  if (!(onFloppyLetter(place.programDirectory) && onFloppyLetter(place.startupDirectory)))
    settings.dataDirectory = place.startupDirectory;
}

bool readSettingsFile(CheckedFileAccess& files, const SettingsPlace& place, SettingsBlock& settings) {
  SettingsBytes bytes{};
  CheckedFile file;
  bool valid = false;
  if (files.checkedOpenMode(settingsPath(place.programDirectory), OpenMode::Read, file, false)) {
    valid = files.checkedRead(file, bytes, false);
    (void)files.checkedClose(file);
  }
  if (valid) {
    settings = decodeSettings(bytes);
    valid = settings.cnfVersion == kSettingsVersion;
  }
  // Replaces the whole block, so no field decoded from a file of another version survives.
  if (!valid) settings = defaultSettings();
  applyDataDirectoryRules(settings, place, valid);
  return valid;
}

bool writeSettingsFile(CheckedFileAccess& files, std::string_view programDirectory, const SettingsBlock& settings) {
  const SettingsBytes bytes = encodeSettings(settings);
  return replaceFileContents(files, settingsPath(programDirectory), false,
                             [&](CheckedFile& file) { return files.checkedWrite(file, bytes, false); });
}

}  // namespace kestril
