#pragma once
// The text field of a dialog that names an account, with a drive or
// directory in front of it if the user likes.
#include "register/fields/file_name_field.h"
#include "shell/framework/window.h"

namespace kestril {

struct AccountContext;

// The file-name rules, except that an empty name is left to the dialog;
// with `placeWithoutName` a drive or directory alone is accepted too.
// REQUIRES: `entry` outlives the form.
[[nodiscard]] FieldValidator makeAccountNameValidator(AccountContext& context, FileNameEntry& entry,
                                                      bool placeWithoutName = false);

}  // namespace kestril
