#pragma once
// The checked file access of a program on a fresh machine, with the
// program's critical-error handler installed and a backend whose events
// the test queues (and can pair with actions on the machine).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/machine.h"
#include "shell/checked_file.h"
#include "shell/window_ring.h"
#include "tests/shell/hooked_backend.h"
#include "tests/support/test_support.h"

namespace kestril::test {

class CheckedFileTest : public ::testing::Test {
 protected:
  CheckedFileTest() {
    auto hooked = std::make_unique<HookedBackend>();
    backend = hooked.get();
    MachineStart start;
    start.profileFolder = folder.path().string();
    start.backend = BackendKind::Headless;
    start.programPath = "C:\\KESTRIL\\K.PTA";
    start.directory = "C:\\";  // the program directory is made below, as the runner makes it
    machine = Machine::create(start, std::move(hooked));
    desktop = std::make_unique<Desktop>(*machine);
    ring = std::make_unique<WindowRing>(*desktop);
    (void)machine->dos().makeDirectory("C:\\KESTRIL");
    files = std::make_unique<CheckedFileAccess>(machine->dos(), *ring, &machine->bios());
    files->install();
  }

  FaultPlan& faults() { return machine->dos().faults(); }
  std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
  std::string hostFile(const std::string& dosPath) { return readFile(machine->dos().hostPath(dosPath)); }

  // True when some screen the program waited on showed `text`.
  bool someWaitShowed(const std::string& text) const {
    for (const ScreenBuffer& screen : backend->waitedScreens)
      for (int r = 0; r < kScreenRows; ++r)
        if (screen.rowText(r).find(text) != std::string::npos) return true;
    return false;
  }
  int waitsShowing(const std::string& text) const {
    int count = 0;
    for (const ScreenBuffer& screen : backend->waitedScreens)
      for (int r = 0; r < kScreenRows; ++r)
        if (screen.rowText(r).find(text) != std::string::npos) {
          ++count;
          break;
        }
    return count;
  }

  TempFolder folder;
  HookedBackend* backend = nullptr;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<WindowRing> ring;
  std::unique_ptr<CheckedFileAccess> files;
};

}  // namespace kestril::test
