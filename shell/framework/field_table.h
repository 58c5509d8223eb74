#pragma once
// Forms built from tables: one FieldSpec per control, in focus order.
#include <cstdint>
#include <span>
#include <string>

#include "platform/desktop/control.h"
#include "platform/machine/geometry.h"
#include "platform/machine/keys.h"
#include "shell/framework/list_control.h"
#include "shell/framework/window.h"

namespace kestril {

struct FieldSpec {
  ControlKind kind = ControlKind::StaticText;
  Rect rect{};         // relative to the window's client area
  std::string text{};  // label, initial edit text, or a list's heading
  // Edit fields.
  std::string mask{};  // kMaskSlot marks a slot; empty: `width` plain slots
  int width = 0;
  bool rightAligned = false;
  // Push buttons.
  std::uint16_t answer = 0;
  keys::KeyCode hotKey = 0;
  bool isDefault = false;
  // Lists (ControlKind::Program).
  int lineCount = 0;
  LineFormatter formatLine{};

  bool enabled = true;
  FieldValidator validator{};
  KeyHandler keyHandler{};
};

// Window contents are laid out on the character grid: `columns` x `rows`
// cells at column `column`, row `row` of the client area.
constexpr Rect cellRect(int column, int row, int columns, int rows = 1) {
  return {columnToUnits(column), rowToUnits(row), columnToUnits(columns), rowToUnits(rows)};
}

// A dialog's OK button (its default) and Cancel button, 8 and 10 columns
// wide at `column` of `row`.
[[nodiscard]] FieldSpec okButton(int column, int row);
[[nodiscard]] FieldSpec cancelButton(int column, int row);

Field makeField(const FieldSpec& entry);
Form buildForm(std::span<const FieldSpec> table);

}  // namespace kestril
