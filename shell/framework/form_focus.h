#pragma once
// Focus and field queries of a form. These change only the form's records;
// the window ring redraws what changed (form_run.h).
#include "platform/machine/event.h"
#include "platform/machine/keys.h"
#include "shell/framework/window.h"

namespace kestril {

// Makes field `index` current; an edit field's text becomes untouched
// (wholly selected), so typing replaces it.
void setFocus(Form& form, int index);
// Walks from the current field in `direction` (+1 or -1), wrapping at both
// ends, to the first enabled field of a focusable kind. Without a current
// field the walk starts before the first (or after the last) field. False
// when the focus stays.
bool moveFocus(Form& form, int direction);
// Up, Down, Left or Right: the nearest enabled, focusable field in that
// direction that overlaps the current one on the other axis. False when
// there is none (the focus stays) or the key is no arrow.
bool moveFocusTowards(Form& form, keys::KeyCode arrow);

// The field a command event (its command code) or a click (its position,
// static texts excluded) is meant for; -1 for none.
int fieldForEvent(const Form& form, const Event& event);

// The key that stands for pressing a button: Enter for OK, Esc for Cancel,
// Alt+Y and Alt+N for Yes and No, else its hot key or Alt and the first
// letter of its label.
keys::KeyCode buttonKey(const Control& button);
// The enabled button of `form` whose key is `key`, or -1.
int buttonForKey(const Form& form, keys::KeyCode key);

void clearEditFields(Form& form);
// True when the field's text holds only blanks and zeros.
bool fieldIsEmpty(const Field& field);

}  // namespace kestril
