#pragma once
// What validators and key handlers do to the fields of a running form: set
// a field's text, redraw a field that is not the current one, highlight
// fields, move the focus themselves.
#include <span>
#include <string>

#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// Replaces the text of an edit field, with the cursor behind it and nothing
// selected.
void setFieldText(Field& field, std::string text);

// Where typing acts: the cursor, or the end of an untouched (wholly
// selected) text.
[[nodiscard]] int typingPosition(const Control& control);

// The index of `field` within `form`.
// REQUIRES: field is one of form's fields.
[[nodiscard]] int indexOfField(const Form& form, const Field& field);

// Draws field `index` of `form` again, on the shown window that holds the
// form; nothing when no shown window holds it.
void redrawField(WindowRing& ring, Form& form, int index);

// Draws fields `indices` of `form` in the highlight look, the fields marked
// for the user to see, or (not `highlighted`) in their own look again.
void highlightFields(WindowRing& ring, Form& form, std::span<const int> indices, bool highlighted);

// Makes field `index` current (its text untouched, so typing replaces it)
// and redraws the field that had the focus and the new one.
void focusField(WindowRing& ring, Form& form, int index);

}  // namespace kestril
