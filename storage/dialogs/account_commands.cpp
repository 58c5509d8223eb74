#include "storage/dialogs/account_commands.h"

#include "storage/dialogs/account_command.h"

namespace kestril {

namespace {

// A report on show keeps the program busy.
bool notBusy(const MenuFacts& f) { return !f.reportDisplayOpen; }
bool copyPossible(const MenuFacts& f) { return notBusy(f) && f.accountOpen; }

// Ctrl+Z is New's hidden shortcut: the status box. Setting up an account
// closes every window, so it waits while a dialog runs.
bool newAccount(AccountCommands& accounts, const Event& e, std::string_view) {
  AccountContext& context = accounts.context();
  if (e.code == keys::ctrl('z')) {
    context.showStatus();
    return false;
  }
  if (context.windows.holdWhileDialogRuns(e)) return false;
  (void)accountCommand(context, AccountCommand::SetUp);
  return false;
}

template <AccountCommand Command>
bool onAccounts(AccountCommands& accounts, const Event&, std::string_view) {
  (void)accountCommand(accounts.context(), Command);
  return false;
}

const CommandRow<AccountCommands> kCommands[] = {
    {command::New, notBusy, newAccount},
    {command::Open, notBusy, onAccounts<AccountCommand::Open>, {}, /*closesWindows=*/true},
    {command::Copy, copyPossible, onAccounts<AccountCommand::Copy>, {}, /*closesWindows=*/true},
    {command::Delete, notBusy, onAccounts<AccountCommand::Delete>, {}, /*closesWindows=*/true},
    {command::Rename, notBusy, onAccounts<AccountCommand::Rename>, {}, /*closesWindows=*/true},
};

}  // namespace

std::span<const CommandRow<AccountCommands>> AccountCommands::commands() { return kCommands; }

}  // namespace kestril
