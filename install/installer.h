#pragma once
// The installer, the install mode of the main program: it copies the
// program from the program disks as shipped onto blank floppies, which
// become the working disks, or into a directory of the hard disk, where it
// also sets up the reminder in AUTOEXEC.BAT, raises the settings of
// CONFIG.SYS and, under the run-time desktop, writes a K.BAT. Every
// question is a box; Esc and every fatal error end it through "Exiting".
#include "install/install_context.h"

namespace kestril {

// Runs the installer to its end; the program then ends.
void runInstaller(InstallContext& context);

}  // namespace kestril
