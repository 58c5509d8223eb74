/*
 * Adapts the general file-name check to account names, which take no extension and may be left
 * empty.
 */
#include "storage/dialogs/account_name_field.h"

#include "storage/dialogs/account_context.h"

namespace kestril {

FieldValidator makeAccountNameValidator(AccountContext& context, FileNameEntry& entry, bool placeWithoutName) {
  const FileNameRules rules{
      .extensionAllowed = false, .singleFloppy = context.floppyCount == 1, .placeWithoutName = placeWithoutName};
  FieldValidator check = makeFileNameValidator(context.windows, rules, entry);
  return [check, &entry](Form& form, Field& field) {
    // Set again before each check, so an empty name passes however often the field is checked.
    entry.emptyAllowedOnce = true;
    return check(form, field);
  };
}

}  // namespace kestril
