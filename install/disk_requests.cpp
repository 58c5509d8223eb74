/*
 * Recognises the disk in a drive and asks for the one that is wanted. RequestDisk repeats its
 * prompt until diskIsThere agrees, which looks for a marker file on the program disks and falls
 * back on carriesLabelOf for the working disks. That check compares the label got by
 * readVolumeLabel, so a working disk is recognised only once it has been labelled.
 */
#include "install/disk_requests.h"

#include <cctype>

#include "install/install_messages.h"

namespace kestril {

namespace {

// 1 = A:, as the checked access numbers drives.
int checkedDriveNumber(char drive) { return std::toupper(static_cast<unsigned char>(drive)) - 'A' + 1; }

std::string trimmedLabel(std::string label) {
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

}  // namespace

std::optional<std::string> readVolumeLabel(InstallContext& context, char drive) {
  std::optional<std::string> label;
  const bool read = context.files.quietly(std::string(1, drive) + ":", [&] {
    // The label calls count drives from 0, the checked access from 1: A: is 1 before the
    // subtraction and 0 after it.
    auto result = context.dos().volumeLabel(checkedDriveNumber(drive) - 1);
    if (result.ok()) label = trimmedLabel(result.value);
    return result.ok();
  });
  return read ? label : std::nullopt;
}

bool labelDisk(InstallContext& context, char drive, std::string_view label) {
  return context.files.guarded(checkedDriveNumber(drive), true,
                               [&] { return context.dos().setVolumeLabel(checkedDriveNumber(drive) - 1, label).ok(); });
}

bool diskIsThere(InstallContext& context, DiskClass diskClass, char drive) {
  if (diskClass == DiskClass::HardDisk) return true;
  const DiskClassInfo& info = diskClassInfo(diskClass);
  if (!info.markerFile.empty())
    return context.files.fileExists(std::string(1, drive) + ":" + std::string(info.markerFile));
  return carriesLabelOf(context, diskClass, drive);
}

bool carriesLabelOf(InstallContext& context, DiskClass diskClass, char drive) {
  const std::string_view wanted = diskClassInfo(diskClass).label;
  // A class without a label matches no disk, not even one whose label reads as empty.
  if (wanted.empty()) return false;
  const auto label = readVolumeLabel(context, drive);
  return label && *label == wanted;
}

void RequestDisk(InstallContext& context, DiskClass diskClass, char drive, bool forced) {
  if (diskClass == DiskClass::HardDisk) return;
  if (!forced && diskIsThere(context, diskClass, drive)) return;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
  // Comes after the test above, so without `forced` a recognised disk in another drive still
  // passes.
  if (letter != 'A' && letter != 'B') installFatalError(context.windows, "Internal Error RequestDisk.1");
  const std::string prompt =
      "Please insert " + std::string(diskClassInfo(diskClass).promptName) + " into drive " + letter + ".";
  // With `forced` the prompt comes at least once, even if the disk in the drive would be
  // recognised.
  do {
    continueOrExit(context.windows, "Insert Disk", {prompt, "", "Press Enter to continue, or Esc to exit."});
  } while (!diskIsThere(context, diskClass, letter));
}

}  // namespace kestril
