// The form-level handling of an event.
#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"

namespace kestril {

namespace {

DispatchResult activateField(WindowRing& ring, Window& window, int index, Event& event) {
  Form& form = *window.form;
  Field& field = form.field(index);
  if (!field.control.focusable()) return DispatchResult::Handled;
  if (field.isButton()) {
    // The focus stays where it was; the pressed look goes at the next run.
    field.control.pressedLook = true;
    window.highlightedField = index;
    ring.drawField(window, index);
    event = Event::key(buttonKey(field.control));
    return DispatchResult::NewEvent;
  }
  const int previous = form.current;
  setFocus(form, index);
  drawFocusChange(ring, window, previous);
  // A click in a list also picks the line under it once the list runs; a
  // click on a check box or radio button also presses it.
  const bool pressable = field.control.kind == ControlKind::CheckBox || field.control.kind == ControlKind::RadioButton;
  if ((field.isList() || pressable) && event.kind == EventKind::Mouse) ring.desktop().putBackEvent(event);
  return DispatchResult::Handled;
}

DispatchResult moveFocusBy(WindowRing& ring, Window& window, bool moved, int previous) {
  if (moved) drawFocusChange(ring, window, previous);
  return DispatchResult::Handled;
}

}  // namespace

void drawFocusChange(WindowRing& ring, Window& window, int previous) {
  if (!window.form || previous == window.form->current) return;
  ring.drawField(window, previous);
  ring.drawField(window, window.form->current);
}

DispatchResult dispatchToForm(WindowRing& ring, Window& window, Event& event) {
  if (event.kind == EventKind::System || event.kind == EventKind::Help) {
    ring.runSystemEventHook(event);
    return DispatchResult::Handled;
  }
  if (!window.form) return DispatchResult::NotHandled;
  Form& form = *window.form;
  const int previous = form.current;
  if (event.kind == EventKind::Key) {
    switch (event.code) {
      case keys::Tab: return moveFocusBy(ring, window, moveFocus(form, +1), previous);
      case keys::ShiftTab: return moveFocusBy(ring, window, moveFocus(form, -1), previous);
      case keys::Up:
      case keys::Down:
      case keys::Left:
      case keys::Right: return moveFocusBy(ring, window, moveFocusTowards(form, event.code), previous);
      default: return DispatchResult::NotHandled;
    }
  }
  const int index = fieldForEvent(form, event);
  if (index < 0) return DispatchResult::NotHandled;
  return activateField(ring, window, index, event);
}

}  // namespace kestril
