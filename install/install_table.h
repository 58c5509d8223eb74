#pragma once
// The install file table: the 21 files of the program disks in the order
// they are copied, each with its source disk, its target class and whether
// it is copied only under the run-time version of the desktop. The
// installer changes a copy of it as it learns how it installs.
#include <array>
#include <string_view>

#include "install/disk_class.h"

namespace kestril {

struct InstallFile {
  std::string_view name;
  int sourceDisk;  // 1 or 2
  DiskClass target;
  bool runTimeOnly;
  friend bool operator==(const InstallFile&, const InstallFile&) = default;
};

inline constexpr std::size_t kInstallFileCount = 21;
using InstallTable = std::array<InstallFile, kInstallFileCount>;

InstallTable installFileTable();

// On the host maker's machines under a desktop kernel older than 40:
// KCHECKS.DAT is not copied, PTVDK.RES goes to the second working disk,
// KVID.EXE and the first VAVER.CFG to the first, the second VAVER.CFG to
// the second.
void applyMachineVariant(InstallTable& table);
// Everything on the first program disk.
void takeAllFromDiskOne(InstallTable& table);
// Every copied row to `target`.
void copyAllTo(InstallTable& table, DiskClass target);
// The two working disks change places.
void swapWorkingDisks(InstallTable& table);
// A row like an earlier one in name, source disk, class and run-time flag
// is not copied again.
void dropRepeatedRows(InstallTable& table);
// Whether the row is copied: its class is not 6 and it is not for the
// run-time version alone unless that is the environment.
bool isCopied(const InstallFile& row, bool runTimeEnvironment);

}  // namespace kestril
