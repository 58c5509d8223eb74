#pragma once
// K.EXE: makes sure K.PTA can be found on the current drive, asking for the
// right floppy when it cannot, and has the desktop start it: with the
// install-mode token when the install starter started the launcher, else
// with a single space. It writes nothing.
namespace kestril {

class Machine;

// Returns the exit code (always 0); does not return when K.PTA is started.
int runLauncher(Machine& machine);

}  // namespace kestril
