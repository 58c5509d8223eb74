#pragma once
// The account commands: File / Open, New, Copy, Delete and Rename, opening the last account
// at start and recording the account in K.DIR at exit.
#include <string>

namespace kestril {

struct AccountContext;

enum class AccountCommand : std::uint8_t {
  Open,         // File / Open: the chooser
  SetUp,        // File / New: "Set Up Bank Account"
  OpenAtStart,  // the account used last, or the only one, or the chooser
  Copy,         // File / Copy: "Copy Current Account"
  Delete,       // File / Delete: the chooser, then the warning
  Rename,       // File / Rename: the chooser, then the new name
  Close,        // at exit: the figures of the account into K.DIR
};

// Asks every window to close (a refusal ends the command), decides
// removable data disk mode (asking for a data disk once), brings the open
// account's files and K.DIR up to date, lists the data directory and runs
// the command. Afterwards writes K.DIR when the list changed, stores the
// open account's name as the current account and, when the open account
// changed, makes its directory the data directory. True when the open
// account changed.
bool accountCommand(AccountContext& context, AccountCommand command);

// Refreshes the list entry of the open account: its size, its earliest
// check to print and its next group date. Nothing without an open account
// or an entry for it.
void updateOpenAccountEntry(AccountContext& context);

// Saves and closes the open account (if any) and opens `name` of the data
// directory; with `forceRebuild` its speedup file is rebuilt after the
// "Missing Speedup File" box. Warns first when the listed drive is nearly
// full. False after telling the user why; the current account name is then
// cleared.
[[nodiscard]] bool openAccountByName(AccountContext& context, const std::string& name, bool forceRebuild = false);

// At exit: saves and closes the open account and records its figures in
// K.DIR. Nothing without an open account; a failed save skips K.DIR.
void closeOpenAccount(AccountContext& context);

}  // namespace kestril
