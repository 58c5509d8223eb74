// The full date field "##/##/##".
#include "common/date_text.h"
#include "register/fields/date_fields.h"
#include "register/fields/date_keys.h"
#include "register/fields/field_access.h"
#include "register/fields/step_keys.h"

namespace kestril {

// The lambda copies `entry`, but its members are references: `today` is read afresh at each call
// and the assignment reaches the caller's date.
FieldValidator makeFullDateValidator(WindowRing& ring, DateEntry entry) {
  return [&ring, entry](Form& form, Field& field) {
    const DateTextResult read = read_date_text(field.control.text, entry.today);
    // Returns before anything is stored, so the typed text stays there to be corrected.
    if (read.check != DateCheck::Valid) return refuseDate(ring, read.check);
    entry.date = read.date;
    setFieldText(field, date_to_field_text(read.date));
    redrawField(ring, form, indexOfField(form, field));
    return true;
  };
}

KeyHandler makeFullDateKeyHandler(DateEntry entry) {
  return [entry](Form&, Field& field, Event& event) {
    if (event.kind != EventKind::Key) return true;
    // Zero stands for a key that is no step key.
    if (const int step = stepOfKey(event.code)) {
      // Steps from the text, not from entry.date, so a date typed but not yet validated counts.
      entry.date = steppedDate(read_date_text(field.control.text, entry.today).date, entry.today, step);
      setFieldText(field, date_to_field_text(entry.date));
      return false;
    }
    if (event.code == '/') {
      (void)applyDateSlash(field.control);
      return false;
    }
    return !isDroppedDateKey(event.code);
  };
}

}  // namespace kestril
