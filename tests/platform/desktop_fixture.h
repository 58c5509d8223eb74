#pragma once
// A desktop on a fresh machine profile in a temporary folder, with a
// scripted backend whose events the test queues.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/machine.h"
#include "tests/support/scripted_backend.h"
#include "tests/support/test_support.h"

namespace kestril::test {

class DesktopTest : public ::testing::Test {
 protected:
  DesktopTest() {
    auto scripted = std::make_unique<ScriptedBackend>();
    backend = scripted.get();
    MachineStart start;
    start.profileFolder = folder.path().string();
    start.backend = BackendKind::Headless;
    start.programPath = "C:\\KESTRIL\\K.PTA";
    start.directory = "C:\\KESTRIL";
    machine = Machine::create(start, std::move(scripted));
    desktop = std::make_unique<Desktop>(*machine);
  }

  // Row `row` of the desktop's screen as it is now.
  std::string screenRow(int row) const { return desktop->screen().rowText(row); }
  std::uint8_t attributesAt(int column, int row) const { return desktop->screen().at(column, row).attributes; }

  TempFolder folder;
  ScriptedBackend* backend = nullptr;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Desktop> desktop;
};

}  // namespace kestril::test
