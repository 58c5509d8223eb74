#pragma once
// What the installer works with, passed in by the program that runs it:
// the windows it asks its questions in, the checked file access that every
// one of its file operations goes through (and the DOS behind it), the
// machine's far memory for the copy buffer, and what start-up found out
// about the machine.
#include "platform/machine/dos.h"
#include "shell/framework/window_ring.h"
#include "storage/checked_file.h"

namespace kestril {

class DosMemory;

struct InstallMachine {
  int floppyCount = 0;
  bool varnelMachine = false;       // the host maker's PC, as start-up detected it
  int kernelVersion = 40;           // the desktop kernel's version number
  bool runTimeEnvironment = false;  // the desktop is the run-time version shipped with the program
  bool ownVideoResource = false;    // start-up had the desktop load the program's own video driver
};

struct InstallContext {
  WindowRing& windows;
  CheckedFileAccess& files;
  DosMemory& farMemory;
  InstallMachine machine;

  Dos& dos() { return files.dos(); }
};

// The installer ends early by throwing InstallerExit: after Esc in a box
// that offers it, and after every fatal error, once the box has been shown.
// The installer's entry catches it, shows "Exiting" and finishes.
struct InstallerExit {};

}  // namespace kestril
