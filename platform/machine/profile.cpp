/*
 * Keeps a machine profile in step with its folder on the host. Loading starts from the defaults,
 * saves them if machine.ini is missing or blank, and otherwise parses the file into an empty
 * profile; either way the drive and disk folders are made last, once all drives and disks are
 * known. Changing a floppy updates the profile in memory first and then saves it. The text format
 * itself is left to the profileini functions.
 */
#include "platform/machine/profile.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/machine/profile_ini.h"

namespace kestril {

namespace fs = std::filesystem;

// An empty path means there is nothing to reach: the letter is not a drive, or it is a floppy
// drive with no disk in it. The letter must be upper case, as the lookup does not fold it.
fs::path MachineProfile::driveFolder(char letter) const {
  auto drive = drives.find(letter);
  if (drive == drives.end()) return {};
  if (drive->second.type == DriveType::Fixed) return folder / std::string(1, letter);
  if (drive->second.disk.empty()) return {};
  return diskFolder(drive->second.disk);
}

fs::path MachineProfile::diskFolder(const std::string& disk) const { return folder / "disks" / disk; }

int MachineProfile::floppyCount() const {
  int count = 0;
  for (const auto& [letter, drive] : drives)
    if (drive.type == DriveType::Floppy) ++count;
  return count;
}

fs::path MachineProfile::iniPath() const { return folder / "machine.ini"; }

bool isValidDiskName(const std::string& name) {
  if (name.empty() || name.size() > 32) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

std::string defaultDiskLabel(const std::string& disk) {
  std::string label = disk.substr(0, 11);
  for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return label;
}

std::optional<std::string> volumeLabelText(std::string_view text) {
  // The cut comes before the check, so a bad character after the eleventh does no harm: "backup
  // disk?" becomes "BACKUP DISK".
  std::string label(text.substr(0, 11));
  for (char& c : label) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Compared as unsigned, so that characters from 0x80 up do not count as control characters.
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::string_view("\"*+,./:;<=>?[\\]|").find(c) != std::string_view::npos)
      return std::nullopt;
  }
  return label;
}

DiskProfile describeNewDisk(const MachineProfile& profile, const std::string& disk) {
  DiskProfile blank;
  blank.label = defaultDiskLabel(disk);
  std::ifstream in(profile.folder / "disks" / (disk + ".ini"), std::ios::binary);
  if (!in) return blank;
  std::ostringstream text;
  text << in.rdbuf();
  // Parsed into a scratch profile, of which only this disk's entry is used; other sections in the
  // description cannot touch the real machine. A description that does not parse, or that names
  // another disk, counts as none.
  MachineProfile described;
  if (profileini::parseProfileText(text.str(), described)) return blank;
  const auto found = described.disks.find(disk);
  return found == described.disks.end() ? blank : found->second;
}

std::optional<std::string> insertDiskInto(MachineProfile& profile, char drive, const std::string& disk) {
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
  auto found = profile.drives.find(letter);
  if (found == profile.drives.end() || found->second.type != DriveType::Floppy)
    return std::string("no floppy drive ") + letter + ": on this machine";
  // Both refusals come before the first change, which is what leaves the profile untouched when a
  // reason is returned.
  if (!disk.empty() && !isValidDiskName(disk)) return "not a disk name: \"" + disk + "\"";
  if (!disk.empty() && !profile.disks.contains(disk)) {
    profile.disks[disk] = describeNewDisk(profile, disk);
    // A folder that cannot be made does not stop the disk from going in.
    std::error_code ignored;
    fs::create_directories(profile.diskFolder(disk), ignored);
  }
  found->second.disk = disk;
  std::string error;
  // The disk is in the drive for this program even when the next one
  // cannot be told.
  if (!saveProfile(profile, error)) std::fprintf(stderr, "%s\n", error.c_str());
  return std::nullopt;
}

MachineProfile defaultProfile(const fs::path& folder) {
  MachineProfile profile;
  profile.folder = folder;
  // Floppy drives carry no capacity of their own; that belongs to the DiskProfile of the disk
  // inserted.
  profile.drives['A'] = DriveProfile{'A', DriveType::Floppy, 0, false, "", ""};
  profile.drives['B'] = DriveProfile{'B', DriveType::Floppy, 0, false, "", ""};
  profile.drives['C'] = DriveProfile{'C', DriveType::Fixed, kDefaultFixedDiskBytes, false, "", ""};
  profile.printers[0].output = "LPT1.TXT";
  return profile;
}

namespace {

// Makes the folders the profile names: every fixed drive and every disk.
bool createDriveFolders(const MachineProfile& profile, std::string& error) {
  std::error_code failure;
  // A floppy drive has no folder of its own: its files are in the folder of the disk it holds,
  // made by the next loop.
  for (const auto& [letter, drive] : profile.drives)
    if (drive.type == DriveType::Fixed) fs::create_directories(profile.driveFolder(letter), failure);
  for (const auto& [name, disk] : profile.disks) fs::create_directories(profile.diskFolder(name), failure);
  if (failure) error = profile.folder.string() + ": cannot create the drive folders: " + failure.message();
  return !failure;
}

}  // namespace

std::optional<MachineProfile> loadProfile(const fs::path& folder, std::string& error) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure) {
    error = folder.string() + ": " + failure.message();
    return std::nullopt;
  }
  MachineProfile profile = defaultProfile(folder);
  std::ifstream in(profile.iniPath(), std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // A file that could not be opened leaves the text empty, so it takes the same path as one
  // holding only blanks and line ends.
  if (text.str().find_first_not_of(" \t\r\n") == std::string::npos) {
    if (!saveProfile(profile, error)) return std::nullopt;
  } else {
    // Starts again without the defaults, or drives A: and B: and the LPT1 output would linger in a
    // machine whose file does not mention them.
    profile = MachineProfile{};
    profile.folder = folder;
    if (auto problem = profileini::parseProfileText(text.str(), profile)) {
      error = profile.iniPath().string() + " " + *problem;
      return std::nullopt;
    }
    // A drive may name a disk that has no section. It gets an entry here, before the folders are
    // made, so that its folder is made too; the entry reaches machine.ini only with a later save.
    for (const auto& [letter, drive] : profile.drives)
      if (!drive.disk.empty() && !profile.disks.contains(drive.disk))
        profile.disks[drive.disk] = describeNewDisk(profile, drive.disk);
  }
  if (!createDriveFolders(profile, error)) return std::nullopt;
  return profile;
}

bool saveProfile(const MachineProfile& profile, std::string& error) {
  // Written beside and renamed over, so a reader never sees half a file.
  const fs::path target = profile.iniPath();
  const fs::path temporary = target.string() + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << profileini::formatProfileText(profile);
    // Flushing before the test brings out write errors that buffering would hide, such as a full
    // host disk. The old machine.ini is still in place then, and the block closes the new file
    // before it is renamed.
    if (!out.flush()) {
      error = temporary.string() + ": cannot write the profile";
      return false;
    }
  }
  std::error_code failure;
  fs::rename(temporary, target, failure);
  if (failure) error = target.string() + ": " + failure.message();
  return !failure;
}

}  // namespace kestril
