/*
 * Builds the machine, then the desktop and the program on it, and runs the program with the
 * machine's arguments.
 */
#include "platform/desktop/desktop.h"
#include "platform/machine/machine.h"
#include "shell/app/program.h"
#include "shell/app/start_sequence.h"

int main() {
  auto machine = kestril::Machine::fromEnvironment(kestril::makeTerminalBackend);
  kestril::Desktop desktop(*machine);
  kestril::Program program(*machine, desktop);
  kestril::runMainProgram(program, machine->arguments());
}
