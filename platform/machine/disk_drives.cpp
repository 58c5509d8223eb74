/*
 * Lists, inserts, protects and creates the machine's floppy disks, working directly on the
 * profile. A disk exists if the profile describes it or a folder for it is there, so both places
 * are consulted. The methods that change something return nothing on success and otherwise the
 * reason for the refusal.
 */
#include "platform/machine/disk_drives.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "platform/machine/dos.h"

namespace kestril {

namespace fs = std::filesystem;

std::vector<DiskDrives::Drive> DiskDrives::floppyDrives() const {
  std::vector<Drive> drives;
  for (const auto& [letter, drive] : profile_.drives)
    if (drive.type == DriveType::Floppy) drives.push_back({letter, drive.disk});
  return drives;
}

std::vector<DiskDrives::Disk> DiskDrives::disks() const {
  // The map sorts the disks by name and drops duplicates; profile entries go in first, so their
  // label and protection win over a folder of the same name.
  std::map<std::string, Disk> found;
  for (const auto& [name, disk] : profile_.disks) found[name] = {name, disk.label, disk.writeProtected};
  std::error_code failure;
  // With the error code given, a missing folder yields an empty loop instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(profile_.folder / "disks", failure)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory(failure) || !isValidDiskName(name) || found.contains(name)) continue;
    const DiskProfile described = describeNewDisk(profile_, name);
    found[name] = {name, described.label, described.writeProtected};
  }
  std::vector<Disk> disks;
  for (auto& [name, disk] : found) disks.push_back(std::move(disk));
  return disks;
}

bool DiskDrives::known(const std::string& disk) const {
  std::error_code failure;
  return profile_.disks.contains(disk) || fs::is_directory(profile_.diskFolder(disk), failure);
}

// A failure is only printed; the change stays in the profile in memory.
void DiskDrives::save() {
  std::string error;
  if (!saveProfile(profile_, error)) std::fprintf(stderr, "%s\n", error.c_str());
}

std::optional<std::string> DiskDrives::insert(char drive, const std::string& disk) {
  if (auto refused = insertDiskInto(profile_, drive, disk)) return refused;
  // DOS is told only after the insertion succeeded, and by the upper case letter.
  dos_.diskChanged(static_cast<char>(std::toupper(static_cast<unsigned char>(drive))));
  return std::nullopt;
}

std::optional<std::string> DiskDrives::setWriteProtected(const std::string& disk, bool writeProtected) {
  // The name is checked first because known builds a folder path from it.
  if (!isValidDiskName(disk) || !known(disk)) return "no disk \"" + disk + "\"";
  // This adds an entry for a disk known only by its folder, which then has no label and gets the
  // default one.
  DiskProfile& profile = profile_.disks[disk];
  if (profile.label.empty()) profile.label = defaultDiskLabel(disk);
  profile.writeProtected = writeProtected;
  save();
  return std::nullopt;
}

std::optional<std::string> DiskDrives::makeBlankDisk(const std::string& name, const std::string& label) {
  if (!isValidDiskName(name)) return "a disk name has letters, digits, \"-\" and \"_\", at most 32";
  if (known(name)) return "there is a disk \"" + name + "\" already";
  const std::optional<std::string> shown = volumeLabelText(label.empty() ? defaultDiskLabel(name) : label);
  if (!shown) return "a label has none of the characters \"*+,./:;<=>?[\\]|";
  std::error_code failure;
  // create_directories also returns false for a folder that already exists, which the known test
  // above has ruled out. The label is checked earlier, so a refused one leaves no folder behind.
  if (!fs::create_directories(profile_.diskFolder(name), failure)) return "cannot make the folder disks/" + name;
  profile_.disks[name].label = *shown;
  save();
  return std::nullopt;
}

}  // namespace kestril
