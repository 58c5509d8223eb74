// KVID.EXE of the distribution disks: a stand-in for the desktop
// environment's video loader, which the main program runs at exit with
// "AUTO" or a driver name after it has closed its own driver. On this
// machine the desktop has its standard driver back by then, so there is
// nothing left to load.
#include "platform/machine/machine.h"

int main() {
  auto machine = kestril::Machine::fromEnvironment(kestril::makeConsoleBackend);
  machine->exit(0);
}
