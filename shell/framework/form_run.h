#pragma once
// Running the form of a window: its current field, the form-level handling
// of events, modal dialogs and validation.
#include <optional>

#include "platform/machine/event.h"
#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// Lets the current field of the window's form take events until it ends.
// Returns the event it leaves pending for the caller to dispatch, if any.
// Without a focusable field the form has no current field and nothing runs.
std::optional<Event> runField(WindowRing& ring, Window& window);

enum class DispatchResult {
  NotHandled,  // the event is left to the caller
  Handled,
  NewEvent,  // `event` was replaced by a new one to dispatch (a button's key)
};
// Tab and Shift+Tab move the focus on, the arrows move it towards their
// direction, a command or click for one of the form's fields activates it
// (a button is drawn pressed and answers with its key), and system and help
// events go to the ring's system hook.
DispatchResult dispatchToForm(WindowRing& ring, Window& window, Event& event);

// Runs the active window's form modally until Enter, Esc or the key of one
// of its buttons ends it (a button pressed answers with its key); any key
// but Esc must pass validateForm first. Menu commands go to the command
// hook meanwhile. Returns the ending key, or an event of kind None when the
// window stopped being the active one.
Event runDialog(WindowRing& ring);

// Calls the validator of every enabled edit field in order; the first one
// that refuses gets the focus and the answer is false.
[[nodiscard]] bool validateForm(WindowRing& ring, Window& window);

// Redraws the field that had the focus (`previous`) and the current one.
void drawFocusChange(WindowRing& ring, Window& window, int previous);

}  // namespace kestril
