// The current field of a form takes events until it ends.
#include <algorithm>
#include <utility>

#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"

namespace kestril {

namespace {

// A list field stops like a desktop control: a moved line is a press, a
// chosen line a completion, a key passed on leaves it.
ControlResult runListField(Desktop& desktop, ListControl& list) {
  const ListResult result = runList(desktop, list);
  switch (result.answer) {
    case ListAnswer::Moved: return {ControlStop::Pressed, std::nullopt};
    case ListAnswer::Chosen: return {ControlStop::Complete, std::nullopt};
    case ListAnswer::PassedOn: break;
  }
  if (!result.passedOn) return {ControlStop::NoEvent, std::nullopt};
  return {result.passedOn->kind == EventKind::Key ? ControlStop::Leave : ControlStop::Other, result.passedOn};
}

bool isEscapeButton(const Form& form, const Event& event) {
  const int index = fieldForEvent(form, event);
  return index >= 0 && form.field(index).isButton() && buttonKey(form.field(index).control) == keys::Esc;
}

// Leaving towards Esc, or by Esc's button, needs no valid text.
bool needsValidation(const Form& form, const Field& field, const std::optional<Event>& pending) {
  if (!field.validator || field.isButton()) return false;
  return !pending || !(pending->isKey(keys::Esc) || isEscapeButton(form, *pending));
}

bool hasOkOrDefaultButton(const Form& form) {
  return std::ranges::any_of(form.fields, [](const Field& f) {
    return f.isButton() && (f.control.isDefault || f.control.answer == kAnswerOk);
  });
}

// Enter is the form's OK key whichever button has the focus, in a form with
// OK or a default button; in one without (Yes and No, Retry and Cancel, the
// help window's Next) Enter presses the focused button, as its key. A button
// pressed otherwise (space bar, click) answers with its command code.
Event buttonPressed(const Form& form, const Field& button, const std::optional<Event>& pending) {
  if (pending && pending->isKey(keys::Enter))
    return hasOkOrDefaultButton(form) ? *pending : Event::key(buttonKey(button.control));
  return Event::commandEvent(button.controlHandle);
}

void removePressedLook(WindowRing& ring, Window& window) {
  if (window.highlightedField == kNoField) return;
  const int index = window.highlightedField;
  window.highlightedField = kNoField;
  if (index >= window.form->fieldCount()) return;
  window.form->field(index).control.pressedLook = false;
  ring.drawField(window, index);
}

bool focusFirstField(WindowRing& ring, Window& window) {
  Form& form = *window.form;
  const int previous = form.current;
  form.current = kNoField;
  if (!moveFocus(form, +1)) return false;
  drawFocusChange(ring, window, previous);
  return true;
}

}  // namespace

std::optional<Event> runField(WindowRing& ring, Window& window) {
  if (!window.form) return std::nullopt;
  Form& form = *window.form;
  removePressedLook(ring, window);
  if (!form.hasCurrent() && !focusFirstField(ring, window)) return std::nullopt;

  std::optional<Event> passedOn;
  for (;;) {
    // A request kept while a dialog ran (a validator's message, say) ends the field's run.
    if (std::optional<Event> held = ring.takeHeldRequest()) return held;
    Field& field = form.currentField();
    // The key handler sees each key first and may drop or rewrite it. When
    // it moved the focus, or a dialog it ran kept a request, the field's run
    // ends and a key it kept goes on to the field that has the focus now.
    const KeyFilter filter = !field.keyHandler ? KeyFilter{} : [&](Event& key) {
      const bool kept = field.keyHandler(form, field, key);
      if (&form.currentField() != &field || ring.hasHeldRequest()) return kept ? KeyVerdict::PassOn : KeyVerdict::Leave;
      return kept ? KeyVerdict::Take : KeyVerdict::Drop;
    };
    const ControlResult result =
        field.list ? runListField(ring.desktop(), *field.list)
                   : ring.desktop().runControl(field.control, filter, std::exchange(passedOn, std::nullopt));
    if (result.reason == ControlStop::FocusMoved) {
      passedOn = result.pending;
      continue;
    }
    std::optional<Event> pending = result.pending;
    bool validate = true;
    if (window.eventHandler && pending) {
      const std::uint64_t serial = window.serial;
      const EventAnswer answer = window.eventHandler(window, *pending);
      // The handler may have closed this window and made another at its address.
      if (!ring.isActive(window) || window.serial != serial) return pending;
      if (answer == EventAnswer::Consumed) continue;
      validate = answer != EventAnswer::LeaveUnvalidated;
    }
    const auto validated = [&] {
      return !validate || !needsValidation(form, field, pending) || field.validator(form, field);
    };

    switch (result.reason) {
      case ControlStop::Leave:
      case ControlStop::LeaveBackwards:
        if (!validated()) continue;
        return pending;
      case ControlStop::Escape: return Event::key(keys::Esc);
      case ControlStop::FocusForward: {
        const int previous = form.current;
        if (moveFocus(form, +1)) drawFocusChange(ring, window, previous);
        continue;
      }
      case ControlStop::Complete:
        if (field.isButton()) return buttonPressed(form, field, pending);
        if (!validated()) continue;
        if (pending && pending->kind == EventKind::Mouse && field.isEdit()) return pending;
        return Event::key(keys::Enter);
      case ControlStop::Pressed:
        if (field.isButton()) return buttonPressed(form, field, pending);
        if (field.keyHandler) {
          Event action = pending.value_or(Event::commandEvent(field.controlHandle));
          field.keyHandler(form, field, action);
        }
        continue;
      case ControlStop::Other: return pending;
      case ControlStop::NoEvent: return std::nullopt;
      default: continue;
    }
  }
}

}  // namespace kestril
