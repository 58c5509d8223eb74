#pragma once
// Dialogs of edit fields with the register's validators and key handlers,
// run on the desktop of a fresh machine through a scripted backend.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/packed_date.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {

class FieldTest : public ShellTest {
 protected:
  // The program's today in these tests.
  static constexpr PackedDate kToday = make_packed_date(2026, 12, 22);

  // An edit field of `mask` (or `width` plain slots) at row `row`.
  static FieldSpec editField(int row, std::string mask, int width = 0, bool rightAligned = false) {
    return {.kind = ControlKind::EditField,
            .rect = cellRect(2, row, 16),
            .mask = std::move(mask),
            .width = width,
            .rightAligned = rightAligned};
  }

  void open(const std::vector<FieldSpec>& table) { openDialog(table, {1000, 1100, 5000, 1760}); }
  Field& field(int index) { return dialog->form->field(index); }
  std::string& text(int index) { return field(index).control.text; }
  int current() const { return dialog->form->current; }
  void focus(int index) { setFocus(*dialog->form, index); }

  // Runs the current field until it ends with a pending event.
  std::optional<Event> run() { return runField(*ring, *dialog); }

  // Queues `typed` and the keys after it, forgets the screens waited on so
  // far, and runs the current field.
  std::optional<Event> typeAndRun(const std::string& typed, std::vector<keys::KeyCode> after) {
    backend->events.clear();
    backend->waitedScreens.clear();
    backend->pushText(typed);
    for (keys::KeyCode key : after) backend->pushKey(key);
    return run();
  }

  // Sets the current field's text as if typed, then leaves it with Tab; true
  // when the validator accepted (the run ended with Tab). A refusal's box is
  // answered with Enter and the run ended with Esc.
  bool leaveWith(int index, const std::string& value) {
    focus(index);
    field(index).control.untouched = false;
    text(index) = value;
    field(index).control.cursor = static_cast<int>(value.size());
    return typeAndRun("", {keys::Tab, keys::Enter, keys::Esc}) == Event::key(keys::Tab);
  }
};

}  // namespace kestril::test
