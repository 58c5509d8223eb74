/*
 * Builds the machine, runs the tool on it and exits with its status.
 */
#include "platform/machine/machine.h"
#include "ptvid/ptvid.h"

int main() {
  auto machine = kestril::Machine::fromEnvironment(kestril::makeConsoleBackend);
  machine->exit(kestril::ptvid::Main(*machine));
}
