/*
 * Works out what a masked field shows and how keys, pasted text and a chosen cell change its text,
 * cursor and selection. The state lives in the Control passed in: applyKey hands a key to a
 * helper, and successful edits finish in collapseAt, which drops the selection and the untouched
 * mark. Text indices become slots through firstTextSlot and slots become cells through the mask,
 * so viewOf, cursorCell and placeCursorAtCell agree on both alignments.
 */
#include "platform/desktop/edit_field.h"

#include <algorithm>

namespace kestril {

int Control::slotCount() const {
  if (mask.empty()) return width;
  return static_cast<int>(std::count(mask.begin(), mask.end(), kMaskSlot));
}

namespace editfield {
namespace {

constexpr char kDecimalPoint = '.';

int textLength(const Control& field) { return static_cast<int>(field.text.size()); }

// The slot that shows text index 0 (negative when a right-aligned text is
// longer than its slots: its first characters are then not shown).
int firstTextSlot(const Control& field) { return field.rightAligned ? field.slotCount() - textLength(field) : 0; }

// The text length itself is a valid position: the cursor may stand behind the last character.
int clampPosition(const Control& field, int position) { return std::clamp(position, 0, textLength(field)); }

// Where typing acts: an untouched field has its whole text selected and
// the cursor behind it.
int cursorOf(const Control& field) { return field.untouched ? textLength(field) : clampPosition(field, field.cursor); }

// Clamps the position, so callers may pass one step beyond either end of the text.
void collapseAt(Control& field, int position) {
  field.untouched = false;
  field.cursor = field.selectionStart = field.selectionEnd = clampPosition(field, position);
}

// The cell of `slot` within the mask.
int cellOfSlot(const std::string& mask, int slot) {
  int seen = 0;
  for (int cell = 0; cell < static_cast<int>(mask.size()); ++cell) {
    if (mask[cell] != kMaskSlot) continue;
    if (seen++ == slot) return cell;
  }
  // A slot number past the last slot falls back to the mask's last cell.
  return static_cast<int>(mask.size()) - 1;
}

KeyEffect moveCursor(Control& field, keys::KeyCode key) {
  const Range marked = selection(field);
  const int at = cursorOf(field);
  switch (key) {
    // With a selection, Left and Right only drop it and go to its near edge, without a further
    // step; an untouched field therefore jumps to the start or the end of its text.
    case keys::Left: collapseAt(field, marked.empty() ? at - 1 : marked.begin); break;
    case keys::Right: collapseAt(field, marked.empty() ? at + 1 : marked.end); break;
    case keys::Home: collapseAt(field, 0); break;
    default: collapseAt(field, textLength(field)); break;  // End
  }
  return KeyEffect::Used;
}

// selectionStart stays as the anchor while selectionEnd moves with the cursor, so the start may
// lie behind the end. In an untouched "1234" the anchor is 0 and the moving end 4; Shift+Left then
// marks 0 to 3.
KeyEffect extendSelection(Control& field, int step) {
  int anchor = cursorOf(field), active = anchor;
  if (field.untouched) {
    anchor = 0;
  } else if (field.selectionStart != field.selectionEnd) {
    anchor = clampPosition(field, field.selectionStart);
    active = clampPosition(field, field.selectionEnd);
  }
  active = clampPosition(field, active + step);
  field.untouched = false;
  field.selectionStart = anchor;
  field.cursor = field.selectionEnd = active;
  return KeyEffect::Used;
}

// Backspace (offset -1) or Del (offset 0): the selection, else one character.
KeyEffect deleteCharacter(Control& field, int offset) {
  if (field.hasSelection()) {
    eraseSelection(field);
    return KeyEffect::Used;
  }
  // With the cursor at 2 in "abcd", Backspace removes index 1 and Del index 2; the cursor ends
  // where the character was.
  const int victim = cursorOf(field) + offset;
  if (victim < 0 || victim >= textLength(field)) return KeyEffect::Refused;
  field.text.erase(static_cast<std::size_t>(victim), 1);
  collapseAt(field, victim);
  return KeyEffect::Used;
}

KeyEffect typeCharacter(Control& field, char character, bool overtype) {
  // The first character typed into an untouched field replaces its whole text.
  if (field.untouched) {
    field.text.clear();
    collapseAt(field, 0);
  } else if (!selection(field).empty()) {
    eraseSelection(field);
  }
  const int at = cursorOf(field);
  // Overwriting needs no free slot, so it works in a full field; at the end of the text overtype
  // inserts like normal typing.
  if (overtype && at < textLength(field)) {
    field.text[static_cast<std::size_t>(at)] = character;
  } else if (textLength(field) < field.slotCount()) {
    field.text.insert(static_cast<std::size_t>(at), 1, character);
  } else {
    return KeyEffect::Refused;
  }
  collapseAt(field, at + 1);
  return KeyEffect::Used;
}

}  // namespace

std::string effectiveMask(const Control& field) {
  return field.mask.empty() ? std::string(static_cast<std::size_t>(std::max(0, field.width)), kMaskSlot) : field.mask;
}

FieldView viewOf(const Control& field) {
  const std::string mask = effectiveMask(field);
  const int first = firstTextSlot(field);
  FieldView view;
  int slot = 0;
  bool filledSlotSeen = false;
  for (char byte : mask) {
    int index = -1;
    char shown = ' ';
    if (byte == kMaskSlot) {
      // A right-aligned "1234" in five slots has first = 1: slot 0 stays blank and slot 1 shows
      // index 0. With a text longer than the slots first is negative, and the leading characters
      // are skipped.
      const int candidate = slot++ - first;
      if (candidate >= 0 && candidate < textLength(field)) {
        index = candidate;
        shown = field.text[static_cast<std::size_t>(candidate)];
        filledSlotSeen = true;
      }
    } else if (!field.rightAligned || filledSlotSeen || (byte == kDecimalPoint && !field.text.empty())) {
      shown = byte;
    }
    view.cells += shown;
    view.textIndex.push_back(index);
  }
  return view;
}

int cursorCell(const Control& field) {
  // Behind the last character of a full or right-aligned field the cursor would be one slot too
  // far, so it shows on the last slot. Without slots the upper bound would be below the lower one,
  // which std::clamp does not allow.
  const int slot = std::clamp(firstTextSlot(field) + cursorOf(field), 0, field.slotCount() - 1);
  return cellOfSlot(effectiveMask(field), slot);
}

void placeCursorAtCell(Control& field, int cell) {
  const std::string mask = effectiveMask(field);
  const int end = std::clamp(cell, 0, static_cast<int>(mask.size()));
  // Counting the slots left of the cell makes a literal cell lead to the next slot: with "LPT" and
  // one slot, cells 0 to 3 all give slot 0.
  const int slot = static_cast<int>(std::count(mask.begin(), mask.begin() + end, kMaskSlot));
  collapseAt(field, slot - firstTextSlot(field));
}

Range selection(const Control& field) {
  if (field.untouched) return {0, textLength(field)};
  const int start = clampPosition(field, field.selectionStart), end = clampPosition(field, field.selectionEnd);
  // Puts the ends in order, since extending to the left leaves the start behind the end.
  return {std::min(start, end), std::max(start, end)};
}

std::string selectedText(const Control& field) {
  const Range marked = selection(field);
  return field.text.substr(static_cast<std::size_t>(marked.begin), static_cast<std::size_t>(marked.end - marked.begin));
}

void eraseSelection(Control& field) {
  const Range marked = selection(field);
  if (marked.empty()) {
    collapseAt(field, cursorOf(field));
    return;
  }
  field.text.erase(static_cast<std::size_t>(marked.begin), static_cast<std::size_t>(marked.end - marked.begin));
  collapseAt(field, marked.begin);
}

bool insertText(Control& field, std::string_view text) {
  const Range marked = selection(field);
  const int kept = textLength(field) - (marked.end - marked.begin);
  // The marked characters count as free: 12 slots, 10 characters and 3 marked leave room for 5.
  const int room = field.slotCount() - kept;
  // Tested before anything is erased, so a refused insertion keeps the text and the selection.
  if (text.empty() || room <= 0) return false;
  const std::string_view piece = text.substr(0, static_cast<std::size_t>(room));
  eraseSelection(field);
  const int at = cursorOf(field);
  field.text.insert(static_cast<std::size_t>(at), piece);
  collapseAt(field, at + static_cast<int>(piece.size()));
  return true;
}

KeyEffect applyKey(Control& field, keys::KeyCode key, bool& overtype) {
  switch (key) {
    case keys::Ins: overtype = !overtype; return KeyEffect::Used;
    case keys::Left:
    case keys::Right:
    case keys::Home:
    case keys::End: return moveCursor(field, key);
    case keys::ShiftLeft: return extendSelection(field, -1);
    case keys::ShiftRight: return extendSelection(field, +1);
    case keys::Backspace: return deleteCharacter(field, -1);
    case keys::Del: return deleteCharacter(field, 0);
    default: break;
  }
  if (!keys::isPrintable(key)) return KeyEffect::NotUsed;
  return typeCharacter(field, static_cast<char>(key), overtype);
}

}  // namespace editfield
}  // namespace kestril
