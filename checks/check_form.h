#pragma once
// The form of the write-checks screen: the eleven fields of a check in
// their order (the words field is read-only and passed over), each where
// the picture of the check puts it, then the "Accept" button; and moving a
// check's values in and out of it.
#include <functional>
#include <string>
#include <vector>

#include "checks/check_fields.h"
#include "checks/check_values.h"
#include "common/packed_date.h"
#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

namespace checkform {
inline constexpr int Accept = checkfield::Count;
}  // namespace checkform

// What the fields' rules work with. REQUIRES: each outlives the form.
struct CheckFormBindings {
  WindowRing& ring;
  const PackedDate& today;
  CheckValues& values;  // the date and the amount, as their fields leave them
  // The memo's rule (its @Category check); none accepts any memo.
  FieldValidator memoRule;
};

[[nodiscard]] Form makeCheckForm(const CheckFormBindings& bindings);

// Shows `values` in the fields (the words written again from the amount).
void fillCheckForm(Form& form, const CheckValues& values);
// The values the fields hold; the date, the amount and the split come
// from `bound`, where their rules left them.
[[nodiscard]] CheckValues checkFormValues(const Form& form, const CheckValues& bound);
// The texts of the edit fields, to tell later whether the form changed.
[[nodiscard]] std::vector<std::string> checkFormTexts(const Form& form);
// True when payee, amount, address lines, message and memo are all blank.
[[nodiscard]] bool checkIsBlank(const Form& form);
// True when address lines 1 to 5 and the message are all blank.
[[nodiscard]] bool addressFieldsBlank(const Form& form);

// Shows or hides the message field; a cursor that stood in it goes to
// address line 1.
void showMessageField(Form& form, bool shown);
[[nodiscard]] inline bool messageFieldShown(const Form& form) { return !form.field(checkfield::Message).hidden; }

}  // namespace kestril
