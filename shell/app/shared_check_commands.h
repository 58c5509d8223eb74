#pragma once
// The register's work on a check, as the write-checks screen uses it: the
// memo's @Category check and requirement, Recall and Memorize @Category,
// the split editor and Find, each on the register's session of the open
// account.
#include "checks/write_checks_context.h"
#include "register/register_screen.h"
#include "storage/settings_block.h"

namespace kestril {

// REQUIRES: `screen` and `settings` outlive the commands, which run only
// while an account is open.
[[nodiscard]] SharedCheckCommands sharedCheckCommands(RegisterScreen& screen, const SettingsBlock& settings);

}  // namespace kestril
