/*
 * Turns a table of FieldSpec rows into a form. buildForm calls makeField for each row and keeps
 * the row order, so a row's position is the index by which focus and commands find the field.
 * okButton and cancelButton supply ready rows for a dialog's table.
 */
#include "shell/framework/field_table.h"

#include <memory>

namespace kestril {

FieldSpec okButton(int column, int row) {
  return {.kind = ControlKind::PushButton,
          .rect = cellRect(column, row, 8),
          .text = "OK",
          .answer = kAnswerOk,
          .isDefault = true};
}

FieldSpec cancelButton(int column, int row) {
  return {
      .kind = ControlKind::PushButton, .rect = cellRect(column, row, 10), .text = "Cancel", .answer = kAnswerCancel};
}

Field makeField(const FieldSpec& entry) {
  Field field;
  Control& control = field.control;
  control.kind = entry.kind;
  control.state = entry.enabled ? 1 : 0;
  control.rect = entry.rect;
  control.text = entry.text;
  control.mask = entry.mask;
  control.width = entry.width;
  control.rightAligned = entry.rightAligned;
  control.answer = entry.answer;
  control.hotKey = entry.hotKey;
  control.isDefault = entry.isDefault;
  field.validator = entry.validator;
  field.keyHandler = entry.keyHandler;
  // Asked after mask and width have been copied to the control, which describe its slots.
  if (entry.kind == ControlKind::EditField) field.width = control.slotCount();
  // A list keeps its own rectangle, heading and line data in a ListControl owned by the field;
  // other kinds leave the pointer null.
  if (entry.kind == ControlKind::Program) {
    field.list = std::make_unique<ListControl>();
    field.list->rect = entry.rect;
    field.list->heading = entry.text;
    field.list->lineCount = entry.lineCount;
    field.list->currentLine = entry.lineCount > 0 ? 0 : -1;
    field.list->formatLine = entry.formatLine;
  }
  return field;
}

Form buildForm(std::span<const FieldSpec> table) {
  Form form;
  form.fields.reserve(table.size());
  for (const FieldSpec& entry : table) form.fields.push_back(makeField(entry));
  return form;
}

}  // namespace kestril
