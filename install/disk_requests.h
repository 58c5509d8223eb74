#pragma once
// Volume labels and asking for disks.
#include <optional>
#include <string>
#include <string_view>

#include "install/disk_class.h"
#include "install/install_context.h"

namespace kestril {

// The volume label of the disk in drive `drive` ("A"), trailing blanks cut;
// nothing when the drive cannot be read. Asks nothing.
std::optional<std::string> readVolumeLabel(InstallContext& context, char drive);
// Labels the disk in the drive; false after a failure the user has been told of.
[[nodiscard]] bool labelDisk(InstallContext& context, char drive, std::string_view label);

// Whether the disk in the drive is one of `diskClass`: a program disk by
// its marker file, a working disk by its label; the hard disk always is.
// Asks nothing.
bool diskIsThere(InstallContext& context, DiskClass diskClass, char drive);
// Whether the disk in the drive carries the label of `diskClass`; then a
// disk that fails is damaged rather than the wrong one.
bool carriesLabelOf(InstallContext& context, DiskClass diskClass, char drive);

// Returns once the disk of `diskClass` is in drive `drive`. Unless
// `forced`, a disk already there is taken without asking. A drive other
// than A: or B: cannot be asked for: "Internal Error RequestDisk.1".
// "Insert Disk" asks until the disk is there; Esc ends the installer.
void RequestDisk(InstallContext& context, DiskClass diskClass, char drive, bool forced);

}  // namespace kestril
