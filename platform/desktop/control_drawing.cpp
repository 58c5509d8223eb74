// How the desktop draws its controls within their rectangles.
#include <algorithm>
#include <string>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_impl.h"
#include "platform/desktop/edit_field.h"

namespace kestril {
namespace {

// "<OK>", "<Cancel>": every button in the same style, whatever its width;
// "[OK]" while it looks pressed.
std::string buttonLabel(const Control& button) {
  return button.pressedLook ? "[" + button.text + "]" : "<" + button.text + ">";
}

std::string checkBoxLabel(const Control& box) { return (box.checked ? "[X] " : "[ ] ") + box.text; }
// The chosen one of a group shows the bullet (character 7).
std::string radioButtonLabel(const Control& button) { return (button.checked ? "(\x07) " : "( ) ") + button.text; }

// The cells of the edit field to highlight: the selection, or the cursor
// cell when nothing is selected.
void markEditField(ScreenBuffer& screen, const Control& field, int column, int row, const CellRect& clip) {
  const editfield::FieldView view = editfield::viewOf(field);
  const editfield::Range marked = editfield::selection(field);
  const auto highlight = [&](int cell) {
    const int at = column + cell;
    if (at >= clip.column && at < clip.column + clip.columns && row >= clip.row && row < clip.row + clip.rows)
      screen.at(at, row).attributes = attr::Highlight;
  };
  if (marked.empty()) {
    if (field.slotCount() > 0) highlight(editfield::cursorCell(field));
    return;
  }
  for (int cell = 0; cell < static_cast<int>(view.textIndex.size()); ++cell) {
    const int index = view.textIndex[static_cast<std::size_t>(cell)];
    if (index >= marked.begin && index < marked.end) highlight(cell);
  }
}

}  // namespace

void Desktop::drawControl(const Control& control, bool focused) {
  if (control.kind == ControlKind::Program) return;
  CellRect cells = toCells(control.rect);
  // A control one line high covers the row its text lands on, also when
  // its rectangle lies across two rows: the row below is another's.
  if (control.rect.height <= kUnitsPerRow) cells.rows = std::min(cells.rows, 1);
  const CellRect clip = intersect(intersect(cells, toCells(impl_->clip)), kWholeScreen);
  const int width = std::max(cells.columns, 1);
  const bool active = focused && control.enabled();
  const std::uint8_t plain = control.enabled() ? attr::Normal : attr::Dimmed;
  const std::uint8_t fieldLook = control.highlighted ? attr::Highlight : plain;
  // Edit fields and buttons show where they are and how wide, in their own
  // colours; the other controls lie on their window.
  if (control.kind == ControlKind::EditField)
    screen_.fill(clip, Cell{' ', fieldLook, Surface::Field});
  else if (control.kind == ControlKind::PushButton)
    screen_.fill(clip, Cell{' ', plain, Surface::Button});
  else
    screen_.blank(clip, plain);
  switch (control.kind) {
    case ControlKind::PushButton: {
      const std::string label = buttonLabel(control);
      const int column = cells.column + std::max(0, (width - static_cast<int>(label.size())) / 2);
      screen_.put(column, cells.row, label, active || control.pressedLook ? attr::Highlight : plain, clip);
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
      const std::string label =
          control.kind == ControlKind::CheckBox ? checkBoxLabel(control) : radioButtonLabel(control);
      screen_.put(cells.column, cells.row, label, active ? attr::Highlight : plain, clip);
      break;
    }
    case ControlKind::EditField:
      screen_.put(cells.column, cells.row, editfield::viewOf(control).cells, fieldLook, clip);
      if (active) markEditField(screen_, control, cells.column, cells.row, clip);
      break;
    case ControlKind::StaticText:
    case ControlKind::Program: screen_.put(cells.column, cells.row, control.text, plain, clip); break;
  }
}

}  // namespace kestril
