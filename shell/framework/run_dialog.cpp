// Modal dialogs and the validation of a whole form.
#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"

namespace kestril {

namespace {

// In a window without a form only Enter and Esc end the dialog.
bool endsDialog(const Window& window, const Event& event) {
  if (event.kind != EventKind::Key) return false;
  if (event.code == keys::Enter || event.code == keys::Esc) return true;
  return window.form && buttonForKey(*window.form, event.code) >= 0;
}

// A command that belongs to a field of the form is left for the form; any other goes to the ring's
// command hook.
bool isMenuCommand(const Window& window, const Event& event) {
  return event.kind == EventKind::Command && !(window.form && fieldForEvent(*window.form, event) >= 0);
}

std::optional<Event> nextEvent(WindowRing& ring, Window& window) {
  if (window.form) {
    if (std::optional<Event> pending = runField(ring, window)) return pending;
    // The field's run can end without an event. Nothing is returned then, so that the caller
    // checks the window again; the desktop is asked directly only when no field holds the focus.
    if (!ring.isActive(window) || window.form->hasCurrent()) return std::nullopt;
  }
  return ring.desktop().waitEvent();
}

}  // namespace

// Offers each event to the command hook, the window's handler and the form in that order, and ends
// only on a key that none of them took. If the window stops being active, the result is an empty
// event.
Event runDialog(WindowRing& ring) {
  const WindowRing::DialogScope running(ring);
  Window& window = ring.activeWindow();
  while (ring.isActive(window)) {
    std::optional<Event> event = nextEvent(ring, window);
    if (!event || !ring.isActive(window)) continue;
    if (isMenuCommand(window, *event)) {
      ring.runCommandHook(*event);
      continue;
    }
    if (window.eventHandler && window.eventHandler(window, *event) == EventAnswer::Consumed) continue;
    if (!ring.isActive(window)) break;
    if (dispatchToForm(ring, window, *event) == DispatchResult::Handled) continue;
    if (!endsDialog(window, *event)) continue;
    // Esc leaves whatever the fields hold; for other keys a failed check keeps the dialog running.
    if (event->code != keys::Esc && !validateForm(ring, window)) continue;
    return *event;
  }
  return Event{};
}

bool validateForm(WindowRing& ring, Window& window) {
  if (!window.form) return true;
  Form& form = *window.form;
  for (int index = 0; index < form.fieldCount(); ++index) {
    Field& field = form.field(index);
    if (!field.isEdit() || !field.control.enabled() || !field.validator) continue;
    if (field.validator(form, field)) continue;
    // Read before the focus moves, because the redraw needs to know which field lost it.
    const int previous = form.current;
    setFocus(form, index);
    drawFocusChange(ring, window, previous);
    return false;
  }
  return true;
}

}  // namespace kestril
