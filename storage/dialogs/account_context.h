#pragma once
// What the account commands use of the program: the window ring, the
// checked file access, the machine (its DOS, BIOS and profile), the
// settings, the accounts, today's date, where the program runs from, and
// the two screens of the program they lead to.
#include <functional>
#include <string>

#include "common/packed_date.h"
#include "platform/machine/machine.h"
#include "shell/framework/window_ring.h"
#include "storage/account_state.h"
#include "storage/checked_file.h"
#include "storage/settings_block.h"

namespace kestril {

// REQUIRES: every part outlives the commands.
struct AccountContext {
  WindowRing& windows;
  CheckedFileAccess& files;
  Machine& machine;
  SettingsBlock& settings;
  AccountState& accounts;
  const PackedDate& today;
  const int& floppyCount;
  const std::string& programPath;  // as DOS gave it, upper case
  // Another account is open: the screen it is worked in comes to the front.
  std::function<void()> showOpenAccount;
  // Before the open account is closed: every window closes, and a new
  // transaction typed but not recorded is asked about; false when a window
  // refused to close or the user went back.
  std::function<bool()> closeWindowsBeforeAccountCloses;
  // New's hidden shortcut (Ctrl+Z): the program's status box.
  std::function<void()> showStatus;

  [[nodiscard]] char programDrive() const { return programPath.empty() ? 'C' : programPath[0]; }
};

}  // namespace kestril
