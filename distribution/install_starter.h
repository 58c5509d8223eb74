#pragma once
// INSTALL.COM, the install starter of the program disks (also shipped as
// INSTALL.PTA): it hooks interrupt FCh with the signature the launcher
// looks for and starts the launcher K.EXE from its own disk, so that the
// launcher starts the main program in install mode. While K.EXE is not on
// that disk it asks for the disk that holds it.
namespace kestril {

class Machine;

// Returns the exit code (1: the launcher could not be started); does not
// return when the launcher starts.
int runInstallStarter(Machine& machine);

}  // namespace kestril
