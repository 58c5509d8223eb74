// Drives: selection, current directories, space and volume labels.
#include <algorithm>

#include "platform/machine/dos_impl.h"

namespace kestril {

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultLastDrive = 5;  // DOS knows A: to E: unless told more

// Bytes held by the files in `folder` and below (links point elsewhere and
// are not counted).
std::uint64_t bytesIn(const fs::path& folder) {
  std::uint64_t bytes = 0;
  std::error_code failure;
  // With the default options the walk does not go down into linked directories. An error while
  // opening or advancing ends it, and the bytes counted so far are the answer.
  for (auto it = fs::recursive_directory_iterator(folder, failure);
       !failure && it != fs::recursive_directory_iterator(); it.increment(failure)) {
    if (it->is_regular_file(failure) && !it->is_symlink(failure)) bytes += it->file_size(failure);
  }
  return bytes;
}

// Null means that the profile does not list the disk in this drive. Each caller then picks its own
// default.
const DiskProfile* diskIn(const MachineProfile& profile, const DriveProfile& drive) {
  auto found = profile.disks.find(drive.disk);
  return found == profile.disks.end() ? nullptr : &found->second;
}

}  // namespace

std::uint64_t Dos::Impl::capacity(char letter) const {
  const DriveProfile* info = drive(letter);
  if (!info) return 0;
  // A fixed drive has its own capacity, while a floppy drive has that of the disk in it. An
  // unlisted disk counts with DiskProfile's default capacity.
  if (info->type == DriveType::Fixed) return info->capacityBytes;
  const DiskProfile* disk = diskIn(profile, *info);
  return disk ? disk->capacityBytes : DiskProfile{}.capacityBytes;
}

bool Dos::Impl::writeProtected(char letter) const {
  const DriveProfile* info = drive(letter);
  if (!info) return false;
  if (info->type == DriveType::Fixed) return info->writeProtected;
  const DiskProfile* disk = diskIn(profile, *info);
  // A disk the profile does not list is writable.
  return disk && disk->writeProtected;
}

std::uint64_t Dos::Impl::freeBytes(char letter) {
  // A planned amount of free space wins over both the count and the capacity.
  if (auto planned = faults.freeBytes.find(letter); planned != faults.freeBytes.end()) return planned->second;
  auto used = usedBytes.find(letter);
  // The folder is walked once per letter. grew and shrank then keep the number current until
  // diskChanged drops it.
  if (used == usedBytes.end()) used = usedBytes.emplace(letter, bytesIn(profile.driveFolder(letter))).first;
  const std::uint64_t total = capacity(letter);
  // The folder can hold more than the drive's capacity. The values are unsigned, so 400 used of
  // 360 must give 0 and not wrap round.
  return total > used->second ? total - used->second : 0;
}

// A letter not counted yet needs no change, since the first freeBytes finds the new bytes in the
// folder. A planned amount stops at zero: 500 free less 800 gives 0.
void Dos::Impl::grew(char letter, std::uint64_t bytes) {
  if (auto used = usedBytes.find(letter); used != usedBytes.end()) used->second += bytes;
  if (auto planned = faults.freeBytes.find(letter); planned != faults.freeBytes.end())
    planned->second -= std::min(planned->second, bytes);
}

// The opposite of grew, with the used count held at zero so that it cannot wrap.
void Dos::Impl::shrank(char letter, std::uint64_t bytes) {
  if (auto used = usedBytes.find(letter); used != usedBytes.end()) used->second -= std::min(used->second, bytes);
  if (auto planned = faults.freeBytes.find(letter); planned != faults.freeBytes.end()) planned->second += bytes;
}

int Dos::currentDrive() const { return impl_->currentDrive - 'A'; }

void Dos::selectDrive(int drive) {
  if (auto letter = impl_->letterOf(drive)) impl_->currentDrive = *letter;
}

int Dos::lastDrive() const {
  // The map is in letter order, so its last key is the highest drive. A: and C: give 3, raised to
  // the default 5, while a drive H: gives 8.
  const int highest = impl_->profile.drives.empty() ? 0 : impl_->profile.drives.rbegin()->first - 'A' + 1;
  return std::max(kDefaultLastDrive, highest);
}

bool Dos::driveExists(int drive) const { return impl_->letterOf(drive).has_value(); }

DosResult<std::string> Dos::currentDirectory(int drive) const {
  auto letter = impl_->letterOf(drive);
  if (!letter) return DosResult<std::string>::failure(DosError::InvalidDrive);
  return {impl_->directoryOf(*letter)};
}

DosResult<std::uint64_t> Dos::Impl::space(int driveNumber, bool total) {
  // Here 0 is the current drive and letters start at 1, so 3 becomes letterOf(2), which is C:.
  auto letter = driveNumber == 0 ? std::optional<char>(currentDrive) : letterOf(driveNumber - 1);
  if (!letter) return DosResult<std::uint64_t>::failure(DosError::InvalidDrive);
  if (auto ready = guard(*letter, Access::Look); !ready.ok()) return DosResult<std::uint64_t>::failure(ready.error);
  return {total ? capacity(*letter) : freeBytes(*letter)};
}

DosResult<std::uint64_t> Dos::freeSpace(int drive) { return impl_->space(drive, false); }
DosResult<std::uint64_t> Dos::totalSpace(int drive) { return impl_->space(drive, true); }

DosResult<std::string> Dos::volumeLabel(int drive) {
  auto letter = impl_->letterOf(drive);
  if (!letter) return DosResult<std::string>::failure(DosError::InvalidDrive);
  if (auto ready = impl_->guard(*letter, Access::Look); !ready.ok())
    return DosResult<std::string>::failure(ready.error);
  // letterOf answers only letters that the profile has, so this pointer is not null.
  const DriveProfile& info = *impl_->drive(*letter);
  if (info.type == DriveType::Fixed) return {info.label};
  const DiskProfile* disk = diskIn(impl_->profile, info);
  return {disk ? disk->label : defaultDiskLabel(info.disk)};
}

DosStatus Dos::setVolumeLabel(int drive, std::string_view label) {
  auto letter = impl_->letterOf(drive);
  if (!letter) return {DosError::InvalidDrive};
  // The label is checked before the guard, so a bad one is refused without asking for write access
  // to the drive.
  const std::optional<std::string> valid = volumeLabelText(label);
  if (!valid) return {DosError::AccessDenied};
  const std::string& text = *valid;
  if (auto ready = impl_->guard(*letter, Access::Change); !ready.ok()) return ready;
  DriveProfile& info = impl_->profile.drives[*letter];
  // For a floppy the label belongs to the disk and not the drive. Indexing adds an entry with
  // default values for a disk that the profile did not list.
  if (info.type == DriveType::Fixed)
    info.label = text;
  else
    impl_->profile.disks[info.disk].label = text;
  std::string error;
  if (!saveProfile(impl_->profile, error)) return {DosError::AccessDenied};
  return {};
}

void Dos::diskChanged(char letter) {
  // Erasing is enough: freeBytes counts again for a letter without an entry, and directoryOf takes
  // a missing one as the root.
  impl_->usedBytes.erase(letter);
  impl_->directories.erase(letter);
}

}  // namespace kestril
