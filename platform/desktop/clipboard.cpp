// The clipboard of text fields: process memory shared by all fields.
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_impl.h"
#include "platform/desktop/edit_field.h"

namespace kestril {
namespace {

// Cut, copy and clear act on the selection, or on the whole text when
// nothing is selected.
void selectAllUnlessMarked(Control& field) {
  if (editfield::selection(field).empty()) field.untouched = true;
}

}  // namespace

bool Desktop::copyField(const Control& field) {
  Control marked = field;
  selectAllUnlessMarked(marked);
  const std::string text = editfield::selectedText(marked);
  if (field.kind != ControlKind::EditField || text.empty()) return false;
  impl_->clipboard = text;
  return true;
}

bool Desktop::cutField(Control& field) { return copyField(field) && clearField(field); }

bool Desktop::clearField(Control& field) {
  if (field.kind != ControlKind::EditField) return false;
  selectAllUnlessMarked(field);
  const bool changed = !editfield::selection(field).empty();
  editfield::eraseSelection(field);
  return changed;
}

bool Desktop::pasteField(Control& field) {
  if (field.kind != ControlKind::EditField || !clipboardHasText()) return false;
  return editfield::insertText(field, impl_->clipboard);
}

bool Desktop::clipboardHasText() const { return !impl_->clipboard.empty(); }

}  // namespace kestril
