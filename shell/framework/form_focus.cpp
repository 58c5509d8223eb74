/*
 * Decides which field of a form has the focus and which field or button an event or key means.
 * moveFocus and moveFocusTowards search for a target and hand it to setFocus, which makes the
 * change. They draw nothing: a caller remembers the old index and redraws both fields when the
 * answer is true. buttonKey defines a button's key, and buttonForKey searches by it, so pressing a
 * button and typing its key agree.
 */
#include "shell/framework/form_focus.h"

#include <limits>
#include <optional>

namespace kestril {

namespace {

bool takesFocus(const Field& field) { return field.control.focusable(); }

bool overlaps(int start1, int length1, int start2, int length2) {
  // Spans that merely touch do not overlap: 0 to 8 and 8 to 16 give false.
  return start1 < start2 + length2 && start2 < start1 + length1;
}

// How far `to` lies from `from` in the direction of `arrow`; nullopt when
// it does not lie that way or does not overlap on the other axis.
std::optional<int> distanceTowards(const Rect& from, const Rect& to, keys::KeyCode arrow) {
  const bool across = overlaps(from.x, from.width, to.x, to.width);
  const bool along = overlaps(from.y, from.height, to.y, to.height);
  switch (arrow) {
    case keys::Down:
      // The target must begin at or beyond the near edge, so a field that partly shares rows with
      // the current one is not below it. The distance is the gap between the edges, 0 when they
      // touch.
      if (across && to.y >= from.bottom()) return to.y - from.bottom();
      break;
    case keys::Up:
      if (across && to.bottom() <= from.y) return from.y - to.bottom();
      break;
    case keys::Right:
      if (along && to.x >= from.right()) return to.x - from.right();
      break;
    case keys::Left:
      if (along && to.right() <= from.x) return from.x - to.right();
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace

void setFocus(Form& form, int index) {
  form.current = index;
  if (!form.hasCurrent()) return;
  Control& control = form.currentField().control;
  if (control.kind == ControlKind::EditField) control.untouched = true;
}

bool moveFocus(Form& form, int direction) {
  const int count = form.fieldCount();
  if (count == 0) return false;
  // From -1 a forward step reaches field 0, and from `count` a backward step reaches the last.
  int index = form.hasCurrent() ? form.current : (direction > 0 ? -1 : count);
  for (int step = 0; step < count; ++step) {
    // Adding `count` keeps the remainder from going negative: with 4 fields, back from 0 gives -1,
    // then 3.
    index = ((index + direction) % count + count) % count;
    // Back at the start after a full circle, so no other field can take the focus.
    if (index == form.current) return false;
    if (takesFocus(form.field(index))) {
      setFocus(form, index);
      return true;
    }
  }
  return false;
}

bool moveFocusTowards(Form& form, keys::KeyCode arrow) {
  if (!form.hasCurrent()) return false;
  const Rect from = form.currentField().control.rect;
  int best = -1;
  int bestDistance = std::numeric_limits<int>::max();
  for (int index = 0; index < form.fieldCount(); ++index) {
    if (index == form.current || !takesFocus(form.field(index))) continue;
    const std::optional<int> distance = distanceTowards(from, form.field(index).control.rect, arrow);
    // Strictly nearer, so of two fields at the same distance the one earlier in the form wins.
    if (distance && *distance < bestDistance) {
      best = index;
      bestDistance = *distance;
    }
  }
  if (best < 0) return false;
  setFocus(form, best);
  return true;
}

int fieldForEvent(const Form& form, const Event& event) {
  if (event.kind == EventKind::Command) {
    const int index = event.command - kFieldCommandBase;
    // The code is an offset from kFieldCommandBase; codes outside the form's range, such as menu
    // commands, give -1.
    return index >= 0 && index < form.fieldCount() ? index : -1;
  }
  if (event.kind != EventKind::Mouse) return -1;
  for (int index = 0; index < form.fieldCount(); ++index) {
    const Control& control = form.field(index).control;
    // Disabled controls are found too; dispatchToForm then counts the click as handled without
    // activating them.
    if (control.kind != ControlKind::StaticText && control.rect.contains(event.x, event.y)) return index;
  }
  return -1;
}

keys::KeyCode buttonKey(const Control& button) {
  // The answer goes before the hot key, so an OK button stands for Enter even if it has a hot key.
  switch (button.answer) {
    case kAnswerOk: return keys::Enter;
    case kAnswerCancel: return keys::Esc;
    case kAnswerYes: return keys::alt('Y');
    case kAnswerNo: return keys::alt('N');
    default: break;
  }
  if (button.hotKey != 0) return button.hotKey;
  const auto first = button.text.find_first_not_of(' ');
  return first == std::string::npos ? keys::KeyCode{0} : keys::alt(button.text[first]);
}

int buttonForKey(const Form& form, keys::KeyCode key) {
  for (int index = 0; index < form.fieldCount(); ++index) {
    const Control& control = form.field(index).control;
    // If two enabled buttons share a key, the first in form order is taken.
    if (control.kind == ControlKind::PushButton && control.enabled() && buttonKey(control) == key) return index;
  }
  return -1;
}

void clearEditFields(Form& form) {
  for (Field& field : form.fields) {
    if (!field.isEdit()) continue;
    field.control.text.clear();
    // The cursor and selection must go back to 0 with the text, or they would point past its end.
    field.control.cursor = field.control.selectionStart = field.control.selectionEnd = 0;
  }
}

// "00 " and an empty text count as empty, but "0.00" does not because of its point.
bool fieldIsEmpty(const Field& field) { return field.control.text.find_first_not_of(" 0") == std::string::npos; }

}  // namespace kestril
