#include "launcher/launcher.h"
#include "platform/machine.h"

int main() {
  auto machine = kestril::Machine::fromEnvironment();
  machine->exit(kestril::runLauncher(*machine));
}
