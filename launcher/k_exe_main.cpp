/*
 * Builds the machine, runs the launcher and exits with its code.
 */
#include "launcher/launcher.h"
#include "platform/machine/machine.h"

int main() {
  auto machine = kestril::Machine::fromEnvironment(kestril::makeTerminalBackend);
  machine->exit(kestril::runLauncher(*machine));
}
