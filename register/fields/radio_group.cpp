/*
 * Keeps a single button of a group checked by clearing the others once one is pressed, and reports
 * a changed choice.
 */
#include "register/fields/radio_group.h"

#include <utility>

#include "register/fields/field_access.h"

namespace kestril {

KeyHandler radioGroup(WindowRing& ring, int first, int count, RadioChosen chosen) {
  return [&ring, first, count, chosen = std::move(chosen)](Form& form, Field& field, Event&) {
    if (!field.control.checked) return true;
    bool changed = false;
    for (int index = first; index < first + count; ++index) {
      Field& other = form.field(index);
      // Pressing the button already chosen clears nothing, so `changed` stays false and `chosen`
      // is not called.
      if (&other == &field || !other.control.checked) continue;
      other.control.checked = false;
      redrawField(ring, form, index);
      changed = true;
    }
    if (changed && chosen) chosen(form);
    return true;
  };
}

}  // namespace kestril
