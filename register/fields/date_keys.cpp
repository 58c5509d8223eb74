/*
 * Holds the rules common to the date fields: how "/" completes a half-typed month or day, which
 * keys are dropped, which refusal is shown and where a step starts. The slash works on the
 * control's text and cursor alone; moving on to another field is left to the caller, told by the
 * returned SlashMove.
 */
#include "register/fields/date_keys.h"

#include <algorithm>

#include "common/characters.h"
#include "common/day_number.h"
#include "register/fields/field_access.h"
#include "register/fields/field_messages.h"

namespace kestril {

namespace {

constexpr int kDaySlot = 2;
constexpr int kYearSlot = 4;

void placeCursor(Control& control, int position) {
  // Must be cleared, or typingPosition would go on answering the end of the text instead of this
  // cursor.
  control.untouched = false;
  control.cursor = control.selectionStart = control.selectionEnd = position;
}

// True when the text ends at `at` with a digit that starts its pair.
bool loneDigitBefore(const Control& control, int at) {
  const int size = static_cast<int>(control.text.size());
  return size == at && is_decimal_digit(control.text[static_cast<std::size_t>(at - 1)]);
}

}  // namespace

SlashMove applyDateSlash(Control& control) {
  const int at = typingPosition(control);
  if (at == 0) {
    // An empty text has no day slot yet, so the cursor stays at 0.
    placeCursor(control, std::min(kDaySlot, static_cast<int>(control.text.size())));
    return SlashMove::ToDay;
  }
  // Text "1" becomes " 1" with the cursor at 2 (ToDay); "125" becomes "12 5" with the cursor at 4
  // (ToYear).
  for (const int pairEnd : {kDaySlot - 1, kYearSlot - 1}) {
    if (!loneDigitBefore(control, pairEnd)) continue;
    control.text.insert(static_cast<std::size_t>(pairEnd - 1), 1, ' ');
    placeCursor(control, pairEnd + 1);
    return pairEnd + 1 == kDaySlot ? SlashMove::ToDay : SlashMove::ToYear;
  }
  return SlashMove::Stay;
}

bool isDroppedDateKey(keys::KeyCode key) {
  return keys::isPrintable(key) && key != keys::Space && !is_decimal_digit(static_cast<char>(key));
}

bool refuseDate(WindowRing& ring, DateCheck check) {
  return refuse(ring, check == DateCheck::OutOfRange ? MessageBlock(fieldmessage::kDateOutOfRange)
                                                     : MessageBlock(fieldmessage::kInvalidDate));
}

PackedDate steppedDate(PackedDate date, PackedDate today, int days) {
  return step_date(date != 0 ? date : today, days);
}

}  // namespace kestril
