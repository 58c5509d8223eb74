// Running the focused control until it stops, and why it stopped.
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_impl.h"
#include "platform/desktop/edit_field.h"

namespace kestril {
namespace {

using Stop = std::optional<ControlResult>;

// The pending event travels back with the reason, so the caller can still act on the key or click
// that ended the run.
Stop stop(ControlStop reason, std::optional<Event> pending) { return ControlResult{reason, pending}; }

// The keys every focusable control stops on.
Stop commonKeyStop(const Control& control, const Event& e) {
  // Enter presses only a push button. On a check box it gives Complete and leaves `checked` alone;
  // toggling takes Space, the hot key or a click.
  switch (e.code) {
    case keys::Tab: return stop(ControlStop::Leave, e);
    case keys::ShiftTab: return stop(ControlStop::LeaveBackwards, e);
    case keys::Esc: return stop(ControlStop::Escape, e);
    case keys::Enter:
      return stop(control.kind == ControlKind::PushButton ? ControlStop::Pressed : ControlStop::Complete, e);
    default: return std::nullopt;
  }
}

// Changes the state before stopping, so the caller already finds the new `checked`. A radio button
// is only ever set here; its neighbours are not touched.
Stop pressOrToggle(Control& control, const Event& e) {
  if (control.kind == ControlKind::CheckBox) control.checked = !control.checked;
  if (control.kind == ControlKind::RadioButton) control.checked = true;
  return stop(ControlStop::Pressed, e);
}

// Push buttons, check boxes and radio buttons.
Stop buttonKey(Control& control, const Event& e) {
  switch (e.code) {
    case keys::Space: return pressOrToggle(control, e);
    case keys::Left:
    case keys::Right:
    case keys::Up:
    case keys::Down: return stop(ControlStop::Leave, e);
    default:
      // A hot key of 0 means none; without that test an event with code 0 would match it.
      if (control.hotKey != 0 && e.code == control.hotKey) return pressOrToggle(control, e);
      // Another button's Alt key, a function key: the form decides.
      return stop(ControlStop::Other, e);
  }
}

// The vertical keys leave the field before applyKey sees them. `refused` only reports; the beep is
// left to runControl.
Stop editKey(Control& field, const Event& e, bool& overtype, bool& refused) {
  switch (e.code) {
    case keys::Up:
    case keys::Down:
    case keys::PgUp:
    case keys::PgDn: return stop(ControlStop::Leave, e);
    default: break;
  }
  const editfield::KeyEffect effect = editfield::applyKey(field, e.code, overtype);
  refused = effect == editfield::KeyEffect::Refused;
  // A key the field has no use for ends the run, while a refused one keeps the focus in the field.
  if (effect == editfield::KeyEffect::NotUsed) return stop(ControlStop::Other, e);
  return std::nullopt;
}

// What the focused control does with one event: nullopt while it goes on.
Stop reactTo(Control& control, const Event& e, bool& overtype, bool& refused) {
  // Comes first, so such a control stops on whatever arrives, even Tab or a click inside it.
  if (!control.focusable() || control.kind == ControlKind::Program) return stop(ControlStop::Other, e);
  if (e.kind == EventKind::Mouse) {
    if (!control.rect.contains(e.x, e.y)) return stop(ControlStop::Leave, e);
    if (control.kind != ControlKind::EditField) return pressOrToggle(control, e);
    // The cell counts from the field's left edge: a click in column 14 on a field starting in
    // column 10 gives cell 4.
    editfield::placeCursorAtCell(control, unitsToColumn(e.x) - unitsToColumn(control.rect.x));
    return std::nullopt;
  }
  if (e.kind != EventKind::Key) return stop(ControlStop::Other, e);
  if (Stop common = commonKeyStop(control, e)) return common;
  if (control.kind == ControlKind::EditField) return editKey(control, e, overtype, refused);
  return buttonKey(control, e);
}

}  // namespace

ControlResult Desktop::runControl(Control& control, const KeyFilter& filter, std::optional<Event> given) {
  for (;;) {
    // Drawn on each round, because the last event may have changed the text or cursor, and before
    // waiting, because the wait shows the screen.
    drawControl(control, true);
    const bool wasGiven = given.has_value();
    Event e = wasGiven ? *given : waitEvent();
    // Emptied after its one use; otherwise the loop would take the same event again and never wait
    // for a new one.
    given.reset();
    if (e.kind == EventKind::None) continue;
    if (filter && !wasGiven && e.kind == EventKind::Key) {
      const KeyVerdict verdict = filter(e);
      if (verdict == KeyVerdict::Drop) continue;
      // PassOn hands the key back with the stop, whereas Leave swallows it. Verdicts not tested
      // here let the control act on the key.
      if (verdict == KeyVerdict::PassOn) return {ControlStop::FocusMoved, e};
      if (verdict == KeyVerdict::Leave) return {ControlStop::FocusMoved, std::nullopt};
    }
    bool refused = false;
    const Stop result = reactTo(control, e, impl_->overtype, refused);
    if (refused) beep();
    if (result) {
      // A stop skips the draw at the top of the loop, so a box toggled just now would otherwise
      // still show its old state.
      drawControl(control, true);
      return *result;
    }
  }
}

}  // namespace kestril
