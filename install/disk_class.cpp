/*
 * Turns a disk class into its row of prompt name, marker file and label.
 */
#include "install/disk_class.h"

#include <array>

namespace kestril {

namespace {

// The rows must stay in the order of the DiskClass numbers.
constexpr std::array<DiskClassInfo, 7> kDiskClasses{{
    {"KESTRIL DISK 1", "INSTALL.PTA", "DISK 1"},
    {"KESTRIL DISK 2", "INSTALL.COM", "DISK 2"},
    {"WORKING KESTRIL DISK 1", "", "TARGET"},
    {"WORKING KESTRIL DISK 1", "", "TARGET 1"},
    {"WORKING KESTRIL DISK 2", "", "TARGET 2"},
    {"", "", ""},
    {"", "", ""},
}};

}  // namespace

const DiskClassInfo& diskClassInfo(DiskClass diskClass) {
  // Classes count from 1, so OnlyWorkingDisk, 3, reads row 2.
  return kDiskClasses[static_cast<std::size_t>(diskClass) - 1];
}

}  // namespace kestril
