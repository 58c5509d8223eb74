/*
 * Turns a key press in a one-character mark field into the field's whole new text, so a new mark
 * replaces the old one. The key table is asked first; a key found there is written, redrawn and
 * used up (false), while events of other kinds are passed on (true).
 */
#include "register/fields/cleared_mark_keys.h"

#include <optional>
#include <string_view>

#include "register/fields/field_access.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

// The text a key leaves in the field; nothing for a key that leaves it alone.
std::optional<std::string_view> markOfKey(keys::KeyCode key, bool reconcileMarks) {
  switch (key) {
    case '*':
    case '8':
    case '+':
    case 'c':
    case 'C':
    case 'z':
    case 'Z': return "*";
    // Without `reconcileMarks` the key counts as unlisted and the handler drops it.
    case '.': return reconcileMarks ? std::optional<std::string_view>(".") : std::nullopt;
    case 'x':
    case 'X': return reconcileMarks ? std::optional<std::string_view>("X") : std::nullopt;
    case ' ':
    case '-':
    case keys::Backspace:
    case keys::Del: return "";
    default: return std::nullopt;
  }
}

}  // namespace

KeyHandler makeClearedMarkKeyHandler(WindowRing& ring, bool reconcileMarks) {
  return [&ring, reconcileMarks](Form& form, Field& field, Event& event) {
    if (event.kind != EventKind::Key) return true;
    const std::optional<std::string_view> mark = markOfKey(event.code, reconcileMarks);
    // No mark for this key: a printable one is swallowed before it can be inserted, others pass
    // on.
    if (!mark) return !keys::isPrintable(event.code);
    setFieldText(field, std::string(*mark));
    redrawField(ring, form, indexOfField(form, field));
    return false;
  };
}

}  // namespace kestril
