/*
 * Changes the fields of a form and shows the result. Drawing needs a window, so the one holding
 * the form is looked up among the shown windows by the form's address; when there is none, the
 * field or focus still changes and only the drawing is skipped.
 */
#include "register/fields/field_access.h"

#include <cassert>
#include <utility>

#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"

namespace kestril {

namespace {

Window* windowHolding(WindowRing& ring, const Form& form) {
  for (Window* window : ring.shownWindows()) {
    if (window->form && &*window->form == &form) return window;
  }
  return nullptr;
}

}  // namespace

void setFieldText(Field& field, std::string text) {
  Control& control = field.control;
  control.text = std::move(text);
  // Marks the text as touched, so that the next key adds to it at the cursor and does not replace
  // it.
  control.untouched = false;
  control.cursor = control.selectionStart = control.selectionEnd = static_cast<int>(control.text.size());
}

int typingPosition(const Control& control) {
  return control.untouched ? static_cast<int>(control.text.size()) : control.cursor;
}

int indexOfField(const Form& form, const Field& field) {
  // The distance from the first field: `field` must be the element itself, as a copy would give a
  // meaningless index.
  const auto index = &field - form.fields.data();
  assert(index >= 0 && index < form.fieldCount());
  return static_cast<int>(index);
}

void redrawField(WindowRing& ring, Form& form, int index) {
  if (Window* window = windowHolding(ring, form)) ring.drawField(*window, index);
}

void highlightFields(WindowRing& ring, Form& form, std::span<const int> indices, bool highlighted) {
  for (const int index : indices) {
    form.field(index).control.highlighted = highlighted;
    redrawField(ring, form, index);
  }
}

void focusField(WindowRing& ring, Form& form, int index) {
  // Taken before setFocus makes another field current; the redraw needs the field that lost the
  // focus.
  const int previous = form.current;
  setFocus(form, index);
  if (Window* window = windowHolding(ring, form)) drawFocusChange(ring, *window, previous);
}

}  // namespace kestril
