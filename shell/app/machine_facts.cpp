/*
 * Asks the BIOS and DOS about drives, machine and directory, and words the prompts for the program
 * disks. Nothing is kept between calls.
 */
#include "shell/app/machine_facts.h"

#include "platform/machine/bios.h"
#include "platform/machine/dos.h"

namespace kestril {

int countFloppies(const Bios& bios, Dos& dos) {
  const std::uint16_t equipment = bios.equipmentWord();
  // An equipment word of 0x41 has bit 0 set and 1 in bits 6-7, which gives two drives.
  int count = (equipment & 1) ? 1 + ((equipment >> 6) & 3) : 0;
  if (dos.majorVersion() < 3) return count;
  const int original = dos.currentDrive();
  // Walks down from Z to A, so the lowest refused letter decides: with a count of 2 and B refused,
  // the count becomes 1. Probing changes the current drive, hence the restore afterwards.
  for (int drive = 25; drive >= 0; --drive) {
    dos.selectDrive(drive);
    if (dos.currentDrive() != drive && drive < count) count = drive;
  }
  dos.selectDrive(original);
  return count;
}

bool isHostMachine(const Bios& bios) {
  if (bios.byteAt(0xF000, 0xFFFE) != 0xFF || bios.byteAt(0xFC00, 0x0000) != 0x21) return false;
  const auto configuration = bios.systemConfiguration();
  return configuration && configuration->model == 0xFF && configuration->submodel == 0;
}

std::string currentDirectoryText(Dos& dos) {
  const int drive = dos.currentDrive();
  std::string text = std::string(1, static_cast<char>('A' + drive)) + ":";
  const auto directory = dos.currentDirectory(drive);
  if (directory.ok()) text += "\\" + directory.value;
  return text;
}

// The desktop flag is tested before the video files in both sets of names.
std::array<std::string, 2> programDiskNames(bool distributionDisks, bool desktopFlag, bool videoFilesPresent) {
  if (distributionDisks) {
    if (desktopFlag) return {"Disk 1", "Pantile startup disk"};
    return {"Disk 1", videoFilesPresent ? "Disk 1" : "Disk 2"};
  }
  if (desktopFlag) return {"Working Disk 1", "Pantile startup disk"};
  if (videoFilesPresent) return {"Working Disk 1", "Working Disk 1"};
  return {"Working Disk 2", "Working Disk 1"};
}

std::string diskPrompt(std::string_view diskName, char drive) {
  return "Please insert " + std::string(diskName) + " in drive " + drive + ".";
}

}  // namespace kestril
