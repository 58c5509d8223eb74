/*
 * Builds the machine from its environment and exits through it with the reminder's status.
 */
#include "duewatch/duewatch.h"
#include "platform/machine/machine.h"

int main() {
  auto machine = kestril::Machine::fromEnvironment(kestril::makeConsoleBackend);
  machine->exit(kestril::duewatch::runDuewatch(*machine));
}
