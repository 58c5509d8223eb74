#pragma once
// "Specify Subdirectory": the directory of a hard-disk installation, made
// (an existing one is fine) and made current. The dialog stays until a
// directory is made current or the user leaves with Esc.
#include <string>

#include "install/install_context.h"

namespace kestril {

inline constexpr std::string_view kDefaultInstallDirectory = "C:\\PANTILE";
inline constexpr int kLongestInstallDirectory = 64;

// The directory as the user confirmed it, now current (with its drive):
// leading blanks cut, the current drive in front when none is named, a
// trailing backslash removed unless it is a root. A drive must be a hard
// disk (not a floppy, C: or later). Esc ends the installer.
std::string chooseInstallDirectory(InstallContext& context, std::string proposed);

}  // namespace kestril
