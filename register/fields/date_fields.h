#pragma once
// Validators and key handlers of date fields: the full date "##/##/##" and
// the register's two-part date (month and day "##/##", with the year in a
// four-character field below it).
//
// Dates are entered from 1/1/1940 to 12/31/2027; two-digit years 40-99 are
// 1940-1999 and 00-27 are 2000-2027. A date that is no real day shows
// "Invalid Date" / "Please enter a valid date" / "in month/day/year
// format."; a real day outside the range shows "Invalid Date" with
// kDateRangeMessage. Both keep the user in the field.
//
// The step keys ("+" and "=" a day later, "-" and "_" a day earlier) read
// the date silently, fall back to today when it is not valid, and stop at
// the ends of the range.
//
// REQUIRES (all): `today`, `date` and the fields named outlive the form.
#include "common/packed_date.h"
#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// The values a date field works with: today (for a missing year and as the
// steps' fallback; read each time, so a changed today counts) and the date
// the field holds once valid.
struct DateEntry {
  const PackedDate& today;
  PackedDate& date;
};

// Full date fields: the text is read by read_date_text; a valid date is
// stored and the text rewritten as "%2d%2d%2.2d".
[[nodiscard]] FieldValidator makeFullDateValidator(WindowRing& ring, DateEntry entry);

// The step keys; "/" at the first slot moves to the day, after a single
// month digit puts a blank before it and moves to the day, after a single
// day digit puts a blank before it and moves to the year; other printable
// characters but digits and the blank are dropped; the rest goes to the
// edit control.
[[nodiscard]] KeyHandler makeFullDateKeyHandler(DateEntry entry);

// The fields of the register date, and the field Tab in the year goes to.
struct RegisterDateFields {
  int monthDay = 0;
  int year = 0;
  int afterYear = 0;
};

// Either part: the two texts are read by read_register_date_text; a valid
// date is stored and the parts rewritten as "%2d%2d" and "%4d".
[[nodiscard]] FieldValidator makeRegisterDateValidator(WindowRing& ring, RegisterDateFields fields, DateEntry entry);

// The month/day part: the step keys rewrite both parts; "/" after a single
// month digit as in full dates; "/" after a single day digit puts a blank
// before it and goes to the year, as does "/" after four characters, and a
// character typed behind a full month/day goes on into the year. Down goes
// to the year without validating.
[[nodiscard]] KeyHandler makeRegisterMonthDayKeyHandler(WindowRing& ring, RegisterDateFields fields, DateEntry entry);

// The year part: the step keys as in the month/day part; Tab validates and
// goes to fields.afterYear; Shift+Tab and Up go back to the month/day
// without validating; printable characters but digits and the blank are
// dropped.
[[nodiscard]] KeyHandler makeRegisterYearKeyHandler(WindowRing& ring, RegisterDateFields fields, DateEntry entry);

}  // namespace kestril
