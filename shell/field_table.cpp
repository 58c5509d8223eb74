/*
 * Turns tables of field specifications into a form, one field per entry in table order, so
 * positions in the table serve as field indexes.
 */
#include "shell/field_table.h"

#include <memory>

namespace kestril {

Field makeField(const FieldSpec& spec) {
  Field field;
  Control& control = field.control;
  control.kind = spec.kind;
  control.state = spec.enabled ? 1 : 0;
  control.rect = spec.rect;
  control.text = spec.text;
  control.mask = spec.mask;
  control.width = spec.width;
  control.rightAligned = spec.rightAligned;
  control.answer = spec.answer;
  control.hotKey = spec.hotKey;
  control.isDefault = spec.isDefault;
  field.validator = spec.validator;
  field.keyHandler = spec.keyHandler;
  // Asked once the control's mask and width are in place.
  if (spec.kind == ControlKind::EditField) field.width = control.slotCount();
  // Program controls get a list of their own, which the field owns; other kinds leave `list`
  // empty.
  if (spec.kind == ControlKind::Program) {
    field.list = std::make_unique<ListControl>();
    field.list->rect = spec.rect;
    field.list->heading = spec.text;
    field.list->lineCount = spec.lineCount;
    // An empty list has no current line, marked by -1.
    field.list->currentLine = spec.lineCount > 0 ? 0 : -1;
    field.list->formatLine = spec.formatLine;
  }
  return field;
}

Form buildForm(std::span<const FieldSpec> table) {
  Form form;
  form.fields.reserve(table.size());
  for (const FieldSpec& spec : table) form.fields.push_back(makeField(spec));
  return form;
}

}  // namespace kestril
