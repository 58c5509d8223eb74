#pragma once
// A main program's context on a fresh machine (program directory
// C:\KESTRIL\), with its failure handlers installed and a backend whose
// events the test queues.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "shell/app/program.h"
#include "shell/app/system_events.h"
#include "shell/framework/help_file.h"
#include "tests/platform/machine_fixture.h"

namespace kestril::test {

class ProgramTest : public MachineTest {
 protected:
  ProgramTest() : MachineTest("C:\\KESTRIL") { startProgram(); }

  // A fresh machine on the same profile folder with a program just started
  // on it: what the next start after a power cut sees.
  void restart() {
    program.reset();
    desktop.reset();
    boot("C:\\KESTRIL");
    startProgram();
  }

  void writeHelpFile(const std::vector<HelpScreen>& screens) {
    const auto bytes = encodeHelpFile(screens);
    ASSERT_TRUE(bytes);
    writeFile(machine->dos().hostPath("C:\\KESTRIL\\K.HLP"), std::string(bytes->begin(), bytes->end()));
  }

  const ScreenBuffer& waited(std::size_t index) const { return backend->waitedScreens.at(index); }
  bool showed(const ScreenBuffer& screen, const std::string& text) const {
    return ScriptedBackend::shows(screen, text);
  }
  bool someWaitShowed(const std::string& text) const { return backend->someWaitShowed(text); }

  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<Program> program;

 private:
  void startProgram() {
    (void)machine->dos().makeDirectory("C:\\KESTRIL");
    desktop = std::make_unique<Desktop>(*machine);
    (void)desktop->bind();
    program = std::make_unique<Program>(*machine, *desktop);
    program->programPath = "C:\\KESTRIL\\K.PTA";
    program->programDirectory = "C:\\KESTRIL\\";
    program->diskPrompts = {"Please insert Working Disk 1 in drive C.", "Please insert Working Disk 2 in drive C."};
    installFailureHandlers(*program);
    program->settingsRead = true;  // as after the start sequence's settings step
  }
};

}  // namespace kestril::test
