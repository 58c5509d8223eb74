#pragma once
// A window ring on the desktop of a fresh machine, with a scripted backend
// whose events the test queues, and the fields that test forms are made of.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "shell/framework/field_table.h"
#include "shell/framework/window_ring.h"
#include "tests/platform/desktop_fixture.h"

namespace kestril::test {

inline FieldSpec editSpec(Rect rect, std::string text = {}, FieldValidator validator = {}, KeyHandler keys = {}) {
  return {.kind = ControlKind::EditField,
          .rect = rect,
          .text = std::move(text),
          .width = rect.width / kUnitsPerColumn,
          .validator = std::move(validator),
          .keyHandler = std::move(keys)};
}

inline FieldSpec buttonSpec(Rect rect, std::string label, std::uint16_t answer = 0, bool enabled = true) {
  return {
      .kind = ControlKind::PushButton, .rect = rect, .text = std::move(label), .answer = answer, .enabled = enabled};
}

inline FieldSpec labelSpec(Rect rect, std::string text) {
  return {.kind = ControlKind::StaticText, .rect = rect, .text = std::move(text)};
}

class ShellTest : public DesktopTest {
 protected:
  ShellTest() : ring(std::make_unique<WindowRing>(*desktop)) {}

  // Row `r` of the screen as it is now.
  std::string row(int r) const { return screenRow(r); }
  bool screenShows(const std::string& text) const {
    for (int r = 0; r < kScreenRows; ++r)
      if (row(r).find(text) != std::string::npos) return true;
    return false;
  }
  // True when some screen the program waited on showed `text`.
  bool someWaitShowed(const std::string& text) const { return backend->someWaitShowed(text); }

  // A titled dialog at the given client rectangle, shown in front.
  Window* openDialog(const std::vector<FieldSpec>& table, Rect rect = {1000, 1100, 5000, 1760}) {
    return ring->createWindow({.owner = &dialog, .rect = rect, .title = "Test", .form = buildForm(table)});
  }
  // A click in the second cell of the top row of field `index`.
  void clickField(int index) {
    const Rect& r = dialog->form->field(index).control.rect;
    backend->pushClick(unitsToColumn(r.x) + 1, unitsToRow(r.y));
  }

  std::unique_ptr<WindowRing> ring;
  Window* dialog = nullptr;
};

}  // namespace kestril::test
