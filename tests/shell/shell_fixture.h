#pragma once
// A window ring on the desktop of a fresh machine profile, with a scripted
// backend whose events the test queues.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/machine.h"
#include "shell/field_table.h"
#include "shell/window_ring.h"
#include "tests/support/scripted_backend.h"
#include "tests/support/test_support.h"

namespace kestril::test {

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    auto scripted = std::make_unique<ScriptedBackend>();
    backend = scripted.get();
    MachineStart start;
    start.profileFolder = folder.path().string();
    start.backend = BackendKind::Headless;
    start.programPath = "C:\\KESTRIL\\K.PTA";
    start.directory = "C:\\KESTRIL";
    machine = Machine::create(start, std::move(scripted));
    desktop = std::make_unique<Desktop>(*machine);
    ring = std::make_unique<WindowRing>(*desktop);
  }

  // Row `r` of the screen as it is now.
  std::string row(int r) const { return desktop->screen().rowText(r); }
  std::uint8_t attributesAt(int column, int r) const { return desktop->screen().at(column, r).attributes; }
  bool screenShows(const std::string& text) const {
    for (int r = 0; r < kScreenRows; ++r)
      if (row(r).find(text) != std::string::npos) return true;
    return false;
  }
  // True when some screen the program waited on showed `text`.
  bool someWaitShowed(const std::string& text) const {
    for (const ScreenBuffer& screen : backend->waitedScreens)
      for (int r = 0; r < kScreenRows; ++r)
        if (screen.rowText(r).find(text) != std::string::npos) return true;
    return false;
  }

  // A titled dialog at the given client rectangle, shown in front.
  Window* openDialog(const std::vector<FieldSpec>& table, Rect rect = {1000, 1100, 5000, 1760}) {
    return ring->createWindow({.owner = &dialog, .rect = rect, .title = "Test", .form = buildForm(table)});
  }
  // A click in the middle of the cell at the top left of `field`'s control.
  void clickField(int index) {
    const Rect& r = dialog->form->field(index).control.rect;
    backend->pushClick(unitsToColumn(r.x) + 1, unitsToRow(r.y));
  }

  TempFolder folder;
  ScriptedBackend* backend = nullptr;
  std::unique_ptr<Machine> machine;
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<WindowRing> ring;
  Window* dialog = nullptr;
};

}  // namespace kestril::test
