#pragma once
// The rules of the desktop's masked edit field, apart from the screen: how
// the text shows through the mask, and what the editing keys do to the
// text, the cursor and the selection of a Control of kind EditField.
//
// The text holds only the characters of the slots. A left-aligned field
// fills the slots from the left; a right-aligned one (amounts) lays the
// text into the last slots, and the mask's literal bytes left of the first
// filled slot show as blanks, except the decimal point of a non-empty text
// (so "05" shows as ".05"). Positions (cursor, selection) are indices into
// the text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/control.h"
#include "platform/machine/keys.h"

namespace kestril::editfield {

// What the field shows: one cell per mask byte.
struct FieldView {
  std::string cells;           // code page 437 bytes
  std::vector<int> textIndex;  // per cell: the text index it shows, -1 for none
};

// The mask, or `width` slots when the field has none.
std::string effectiveMask(const Control& field);
FieldView viewOf(const Control& field);

// The cell (offset from the field's first column) that shows the cursor.
// REQUIRES: the field has at least one slot.
int cursorCell(const Control& field);
// Puts the cursor at the text position shown at or after `cell`, dropping
// any selection.
void placeCursorAtCell(Control& field, int cell);

struct Range {
  int begin = 0, end = 0;
  bool empty() const { return begin == end; }
};
// The selected part of the text: all of it while untouched.
Range selection(const Control& field);
std::string selectedText(const Control& field);
// Removes the selected text; the cursor goes where it began. Without a
// selection only the untouched mark goes.
void eraseSelection(Control& field);
// Replaces the selection (or inserts at the cursor) with as much of `text`
// as the free slots take. Returns false when nothing could be inserted.
bool insertText(Control& field, std::string_view text);

enum class KeyEffect {
  NotUsed,  // not an editing key
  Used,     // the key moved, marked or changed something
  Refused,  // an editing key that could not act (no room, nothing to delete)
};
// Applies one key: printable characters, Left, Right, Home, End,
// Shift+Left, Shift+Right, Backspace, Del and Ins (which toggles
// `overtype`).
KeyEffect applyKey(Control& field, keys::KeyCode key, bool& overtype);

}  // namespace kestril::editfield
