/*
 * Holds the initial copy plan and the operations that adapt it to the machine and the way of
 * installing. Callers get their own copy from installFileTable, change the targets or source disks
 * in place, and let isCopied decide row by row.
 */
#include "install/install_table.h"

#include <algorithm>

namespace kestril {

namespace {

constexpr DiskClass k4 = DiskClass::FirstWorkingDisk;
constexpr DiskClass k5 = DiskClass::SecondWorkingDisk;
constexpr DiskClass k6 = DiskClass::NotCopied;

constexpr InstallTable kInstallFiles{{
    {"K.PTA", 1, k5, false},       {"K.HLP", 1, k5, false},      {"KCHECKS.DAT", 1, k5, false},
    {"PTVDK.RES", 2, k6, false},   {"PTGUF.RRS", 2, k4, true},   {"PTVD7700.RRS", 2, k4, true},
    {"PTVDCGA.RRS", 2, k4, true},  {"PTVDEGA.RRS", 2, k4, true}, {"PTVDHERC.RRS", 2, k4, true},
    {"PTVDMCGA.RRS", 2, k4, true}, {"PTVDVGA.RRS", 2, k4, true}, {"K.EXE", 2, k4, true},
    {"PTSETUP.ACC", 2, k4, true},  {"KRT.PTA", 2, k4, true},     {"PTMDJOY.RRS", 2, k4, true},
    {"PTMDSERI.RRS", 2, k4, true}, {"PTHELP.ACC", 2, k4, true},  {"VAVER.RRS", 2, k4, true},
    {"KVID.EXE", 2, k6, false},    {"VAVER.CFG", 2, k6, false},  {"VAVER.CFG", 2, k6, false},
}};

// Rows of the variant, by their place in the table.
constexpr std::size_t kChecksRow = 2, kDriverRow = 3, kLoaderRow = 18, kFirstConfigRow = 19, kSecondConfigRow = 20;

}  // namespace

InstallTable installFileTable() { return kInstallFiles; }

// Rows are addressed by position counted from 0, so inserting or moving a table entry means
// adjusting the row constants. Call this before copyAllTo or swapWorkingDisks, since it overwrites
// targets they may have set.
void applyMachineVariant(InstallTable& table) {
  table[kChecksRow].target = k6;
  table[kDriverRow].target = k5;
  table[kLoaderRow].target = k4;
  table[kFirstConfigRow].target = k4;
  table[kSecondConfigRow].target = k5;
}

void takeAllFromDiskOne(InstallTable& table) {
  for (InstallFile& row : table) row.sourceDisk = 1;
}

// Rows marked as not copied keep that mark; otherwise this would bring them back into the
// installation.
void copyAllTo(InstallTable& table, DiskClass target) {
  for (InstallFile& row : table)
    if (row.target != k6) row.target = target;
}

void swapWorkingDisks(InstallTable& table) {
  for (InstallFile& row : table) {
    if (row.target == k4)
      row.target = k5;
    else if (row.target == k5)
      row.target = k4;
  }
}

// The two VAVER.CFG rows of the machine variant differ in target and both stay; after copyAllTo
// they are equal and the second is dropped.
void dropRepeatedRows(InstallTable& table) {
  for (auto row = table.begin(); row != table.end(); ++row)
    if (std::find(table.begin(), row, *row) != row) row->target = k6;
}

bool isCopied(const InstallFile& row, bool runTimeEnvironment) {
  return row.target != k6 && (!row.runTimeOnly || runTimeEnvironment);
}

}  // namespace kestril
