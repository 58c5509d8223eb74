// The register's two-part date: month and day "##/##", the year below.
#include "common/date_text.h"
#include "register/fields/date_fields.h"
#include "register/fields/date_keys.h"
#include "register/fields/field_access.h"
#include "register/fields/step_keys.h"

namespace kestril {

namespace {

// The slash is not part of the text: March 5 is held as " 3 5".
constexpr int kMonthDayLength = 4;

// Reads both parts whichever one has the focus, because neither makes a date alone.
DateTextResult readRegisterDate(Form& form, const RegisterDateFields& fields, const DateEntry& entry) {
  return read_register_date_text(form.field(fields.monthDay).control.text, form.field(fields.year).control.text,
                                 entry.today);
}

void storeRegisterDate(WindowRing& ring, Form& form, const RegisterDateFields& fields, const DateEntry& entry,
                       PackedDate date) {
  // `entry` is const, but its `date` is a reference, so this sets the caller's date.
  entry.date = date;
  setFieldText(form.field(fields.monthDay), month_day_field_text(date));
  setFieldText(form.field(fields.year), full_year_text(date));
  // Both parts are drawn, as a step can change both: a day after 12/31/1999 they read " 1 1" and
  // "2000".
  redrawField(ring, form, fields.monthDay);
  redrawField(ring, form, fields.year);
}

bool validateRegisterDate(WindowRing& ring, Form& form, const RegisterDateFields& fields, const DateEntry& entry) {
  const DateTextResult read = readRegisterDate(form, fields, entry);
  // A refusal comes before the store, so both texts and the caller's date stay as they were.
  if (read.check != DateCheck::Valid) return refuseDate(ring, read.check);
  storeRegisterDate(ring, form, fields, entry, read.date);
  return true;
}

void stepRegisterDate(WindowRing& ring, Form& form, const RegisterDateFields& fields, const DateEntry& entry,
                      int step) {
  // An unreadable date arrives here as 0 and is replaced by today: with today 3/5, "+" then gives
  // 3/6. The result is stored without passing through the validator.
  const PackedDate date = steppedDate(readRegisterDate(form, fields, entry).date, entry.today, step);
  storeRegisterDate(ring, form, fields, entry, date);
}

// "/" in the month/day part: true when the year comes next.
bool slashLeadsToYear(Control& control) {
  // Tested first because applyDateSlash answers Stay for a text of four characters.
  const bool complete = control.text.size() == kMonthDayLength && typingPosition(control) == kMonthDayLength;
  // applyDateSlash may rewrite the text, and runs only when the month and day are not complete:
  // "125" becomes "12 5" and leads to the year.
  return complete || applyDateSlash(control) == SlashMove::ToYear;
}

// A character typed behind a full month/day (nothing selected).
bool typedPastTheEnd(const Control& control, keys::KeyCode key) {
  // With a selection the character would replace text and still fit, so it stays in this part.
  return keys::isPrintable(key) && !control.hasSelection() && control.text.size() >= kMonthDayLength &&
         control.cursor >= kMonthDayLength;
}

}  // namespace

FieldValidator makeRegisterDateValidator(WindowRing& ring, RegisterDateFields fields, DateEntry entry) {
  // The field being left does not matter: either part validates the whole date.
  return [&ring, fields, entry](Form& form, Field&) { return validateRegisterDate(ring, form, fields, entry); };
}

KeyHandler makeRegisterMonthDayKeyHandler(WindowRing& ring, RegisterDateFields fields, DateEntry entry) {
  return [&ring, fields, entry](Form& form, Field& field, Event& event) {
    if (event.kind != EventKind::Key) return true;
    const keys::KeyCode key = event.code;
    if (const int step = stepOfKey(key)) {
      stepRegisterDate(ring, form, fields, entry, step);
      return false;
    }
    if (key == '/') {
      // On any other outcome the focus stays here, and the slash is used up all the same.
      if (slashLeadsToYear(field.control)) focusField(ring, form, fields.year);
      return false;
    }
    // Must come after the step keys and "/", which are printable and no digits either and would be
    // lost here.
    if (isDroppedDateKey(key)) return false;
    // The focus moves before the character is put back, so that the year field receives it. The
    // year is untouched then, and the character replaces the old year: "2" typed behind "1231"
    // starts a new one.
    if (key == keys::Down || typedPastTheEnd(field.control, key)) {
      focusField(ring, form, fields.year);
      // The character goes on into the year.
      if (key != keys::Down) ring.desktop().putBackEvent(event);
      return false;
    }
    return true;
  };
}

KeyHandler makeRegisterYearKeyHandler(WindowRing& ring, RegisterDateFields fields, DateEntry entry) {
  return [&ring, fields, entry](Form& form, Field&, Event& event) {
    if (event.kind != EventKind::Key) return true;
    const keys::KeyCode key = event.code;
    if (const int step = stepOfKey(key)) {
      stepRegisterDate(ring, form, fields, entry, step);
      return false;
    }
    if (key == keys::Tab) {
      // Returning false keeps the default Tab from moving the focus a second time; after a refusal
      // the focus stays in the year.
      if (validateRegisterDate(ring, form, fields, entry)) focusField(ring, form, fields.afterYear);
      return false;
    }
    if (key == keys::ShiftTab || key == keys::Up) {
      // A half-typed year stays as it is and is read again when either part is validated or
      // stepped.
      focusField(ring, form, fields.monthDay);
      return false;
    }
    // Digits, blanks and the remaining non-printable keys go on to the edit control.
    return !isDroppedDateKey(key);
  };
}

}  // namespace kestril
