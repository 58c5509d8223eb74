#pragma once
// The checked file access of a program on a fresh machine, for the tests
// that read and write K.CNF.
#include <memory>
#include <string>

#include "platform/desktop.h"
#include "shell/checked_file.h"
#include "shell/window_ring.h"
#include "storage/settings_file.h"
#include "tests/platform/machine_fixture.h"

namespace kestril::test {

class SettingsFileTest : public MachineTest {
 protected:
  SettingsFileTest() {
    (void)dos().makeDirectory("C:\\KESTRIL");
    desktop = std::make_unique<Desktop>(*machine);
    ring = std::make_unique<WindowRing>(*desktop);
    files = std::make_unique<CheckedFileAccess>(dos(), *ring, &machine->bios());
    files->install();
  }

  static std::string asText(const SettingsBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

  const SettingsPlace place{"C:\\KESTRIL\\", "C:\\KESTRIL", 2};
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<WindowRing> ring;
  std::unique_ptr<CheckedFileAccess> files;
};

}  // namespace kestril::test
