#pragma once
// What the full date and the register's month/day fields share: the "/"
// key, the keys they drop, and their refusals.
#include "common/packed_date.h"
#include "platform/desktop/control.h"
#include "platform/machine/keys.h"
#include "shell/framework/window_ring.h"

namespace kestril {

enum class SlashMove {
  Stay,    // "/" did nothing
  ToDay,   // the cursor stands at the day slots
  ToYear,  // the month and day are complete; the year comes next
};

// "/" in a month-day-year text: at the first slot it moves the cursor to the
// day slots; behind a lone month digit at the end of the text it puts a
// blank before the digit (" 1") and moves to the day; behind a lone day
// digit at the end it puts a blank before that digit and answers ToYear,
// the cursor behind the day. Anywhere else nothing changes.
SlashMove applyDateSlash(Control& control);

// Printable characters other than digits and the blank: date fields drop them.
[[nodiscard]] bool isDroppedDateKey(keys::KeyCode key);

// Shows the refusal for a date that `check` found wrong; always false.
// REQUIRES: check != DateCheck::Valid.
[[nodiscard]] bool refuseDate(WindowRing& ring, DateCheck check);

// The date `days` from `date`, or from `today` when `date` is 0 (not valid).
[[nodiscard]] PackedDate steppedDate(PackedDate date, PackedDate today, int days);

}  // namespace kestril
