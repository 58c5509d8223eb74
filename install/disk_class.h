#pragma once
// The classes of disks the installer copies from and to: what a disk is
// called in prompts, how the disk in a drive is recognised, and its volume
// label.
#include <cstdint>
#include <string_view>

namespace kestril {

enum class DiskClass : std::uint8_t {
  ProgramDisk1 = 1,       // the first program disk as shipped
  ProgramDisk2 = 2,       // the second program disk as shipped
  OnlyWorkingDisk = 3,    // the only working disk
  FirstWorkingDisk = 4,   // the first of two working disks
  SecondWorkingDisk = 5,  // the second of two working disks
  NotCopied = 6,          // the file is not copied
  HardDisk = 7,           // never asked for
};

struct DiskClassInfo {
  std::string_view promptName;  // "" for classes 6 and 7
  // The program disks are recognised by a file on them ("" for the rest),
  // the working disks by their label.
  std::string_view markerFile;
  // The volume label; on a program disk only for telling a damaged disk
  // from a wrong one. "" for classes 6 and 7.
  std::string_view label;
};

const DiskClassInfo& diskClassInfo(DiskClass diskClass);

// The program disk `number` (1 or 2) as a class.
constexpr DiskClass programDisk(int number) { return number == 2 ? DiskClass::ProgramDisk2 : DiskClass::ProgramDisk1; }

}  // namespace kestril
