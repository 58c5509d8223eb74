/*
 * Copies the edit-field texts and split descriptor of a form into an image, puts them back, and
 * tells how the form differs from it. captureLineImage and compareWithImage both walk the fields
 * from 0 up to editFieldCount, so an image has to be compared under the roles it was captured
 * with.
 */
#include "register/line_image.h"

#include <algorithm>

#include "register/fields/field_access.h"
#include "shell/framework/internal_error.h"

namespace kestril {

namespace {

// For an empty or all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the
// result is empty.
std::string withoutTrailingBlanks(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

bool isAmountField(const LineRoles& roles, int field) {
  return std::find(roles.amounts.begin(), roles.amounts.end(), field) != roles.amounts.end();
}

// The text as the comparison sees it: amounts of only blanks and zeros are empty.
std::string comparedText(const LineRoles& roles, int field, const std::string& text) {
  // An amount field that went from empty to "  0" therefore shows no difference.
  if (isAmountField(roles, field) && text.find_first_not_of(" 0") == std::string::npos) return {};
  return withoutTrailingBlanks(text);
}

}  // namespace

const LineRoles& registerLineRoles() {
  static const LineRoles roles{.editFieldCount = linefield::EditFieldCount,
                               .cleared = linefield::Cleared,
                               .amounts = {linefield::Payment, linefield::Deposit},
                               .firstLineEnd = linefield::Payee + 1};
  return roles;
}

LineImage captureLineImage(WindowRing& ring, const Form& form, const LineRoles& roles, const SplitDescriptor& split) {
  // Counts the width of each field, not the text typed in it, so the total depends on the form
  // alone. A total of exactly 394 still passes.
  std::size_t size = kSplitDescriptorSize;
  LineImage image{.split = split};
  for (int field = 0; field < roles.editFieldCount; ++field) {
    size += static_cast<std::size_t>(form.field(field).control.slotCount());
    image.texts.push_back(withoutTrailingBlanks(form.field(field).control.text));
  }
  if (size > kLineImageLimit) reportInternalError(ring, kGeneralRoutine, kLineImageTooLarge);
  return image;
}

void applyLineImage(Form& form, const LineImage& image, SplitDescriptor& split) {
  for (int field = 0; field < static_cast<int>(image.texts.size()); ++field)
    setFieldText(form.field(field), image.texts[static_cast<std::size_t>(field)]);
  // Brings back the descriptor only, with its changed flag; the split lines themselves are not
  // touched here.
  split = image.split;
}

LineChange compareWithImage(const Form& form, const LineImage& image, const LineRoles& roles,
                            const SplitDescriptor& split, bool reconciled, bool reconciling) {
  LineChange change;
  for (int field = 0; field < roles.editFieldCount; ++field) {
    const std::string& saved = image.texts[static_cast<std::size_t>(field)];
    if (comparedText(roles, field, form.field(field).control.text) == comparedText(roles, field, saved)) continue;
    if (field == roles.cleared) {
      if (!reconciling) {
        change.changed = true;
        change.clearedChangeDue = change.clearedChangeDue || reconciled;
      } else {
        change.clearedMarkChanged = true;
        // While reconciling, going from blank to "*" sets clearedMarkChanged alone, but replacing
        // a saved "X" is a real change with its warning.
        if (saved == "X") change.changed = change.clearedChangeDue = true;
      }
    } else if (isAmountField(roles, field)) {
      change.changed = true;
      change.clearedChangeDue = reconciled;
    } else {
      change.changed = true;
      // A reconciled item's later amount fields are still looked at, so that
      // their change can raise the warning.
      if (!(reconciled && field < roles.firstLineEnd)) return change;
    }
  }
  // With all field texts equal, edited split lines still make the line count as changed.
  if (!change.changed) change.changed = split.changed;
  return change;
}

}  // namespace kestril
