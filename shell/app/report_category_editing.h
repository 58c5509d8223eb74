#pragma once
// The @Category list's dialogs of the register, as "Select @Categories To
// Include" of the reports uses them, on the register's session of the open
// account.
#include "register/register_screen.h"
#include "reports/screens/report_services.h"

namespace kestril {

// REQUIRES: `screen` outlives the commands, which run only while an
// account is open.
[[nodiscard]] CategoryEditing reportCategoryEditing(RegisterScreen& screen);

}  // namespace kestril
