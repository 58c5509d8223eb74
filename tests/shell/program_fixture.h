#pragma once
// A main program's context on a fresh machine (program directory
// C:\KESTRIL\), with its failure handlers installed and a backend whose
// events the test queues.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/machine.h"
#include "shell/help_file.h"
#include "shell/program.h"
#include "shell/system_events.h"
#include "tests/shell/hooked_backend.h"
#include "tests/support/test_support.h"

namespace kestril::test {

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    auto hooked = std::make_unique<HookedBackend>();
    backend = hooked.get();
    MachineStart start;
    start.profileFolder = folder.path().string();
    start.backend = BackendKind::Headless;
    start.programPath = "C:\\KESTRIL\\K.PTA";
    start.directory = "C:\\KESTRIL";
    machine = Machine::create(start, std::move(hooked));
    (void)machine->dos().makeDirectory("C:\\KESTRIL");
    desktop = std::make_unique<Desktop>(*machine);
    (void)desktop->bind();
    program = std::make_unique<Program>(*machine, *desktop);
    program->programPath = "C:\\KESTRIL\\K.PTA";
    program->programDirectory = "C:\\KESTRIL\\";
    program->diskPrompts = {"Please insert Working Disk 1 in drive C.", "Please insert Working Disk 2 in drive C."};
    installFailureHandlers(*program);
  }

  void writeHelpFile(const std::vector<HelpScreen>& screens) {
    const auto bytes = encodeHelpFile(screens);
    ASSERT_TRUE(bytes);
    writeFile(machine->dos().hostPath("C:\\KESTRIL\\K.HLP"), std::string(bytes->begin(), bytes->end()));
  }

  const ScreenBuffer& waited(std::size_t index) const { return backend->waitedScreens.at(index); }
  bool showed(const ScreenBuffer& screen, const std::string& text) const {
    for (int r = 0; r < kScreenRows; ++r)
      if (screen.rowText(r).find(text) != std::string::npos) return true;
    return false;
  }
  bool someWaitShowed(const std::string& text) const {
    for (const ScreenBuffer& screen : backend->waitedScreens)
      if (showed(screen, text)) return true;
    return false;
  }

  TempFolder folder;
  HookedBackend* backend = nullptr;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<Program> program;
};

}  // namespace kestril::test
