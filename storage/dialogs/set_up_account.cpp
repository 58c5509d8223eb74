/*
 * Runs the dialog for a new bank account, creates the account's files and opens it. The typed name
 * goes through resolveNewAccountText, which may move the data directory, so the base path is built
 * after it. The dialog stays open until files have been made or the user gives up, and the final
 * result also asks whether the new account could be opened.
 */
#include "storage/dialogs/set_up_account.h"

#include "common/edit_mask.h"
#include "register/fields/amount_keys.h"
#include "register/fields/amount_validators.h"
#include "register/fields/file_name_field.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "storage/account_directory.h"
#include "storage/account_paths.h"
#include "storage/create_account.h"
#include "storage/dialogs/account_chooser.h"
#include "storage/dialogs/account_command.h"
#include "storage/dialogs/account_context.h"
#include "storage/dialogs/account_name_field.h"
#include "storage/dialogs/account_navigation.h"

namespace kestril {

namespace {

constexpr int kNameWidth = 12;

// `name` and `balance` receive what the validators accept. They belong to setUpBankAccount, which
// keeps them until the window is closed.
Form buildSetUpForm(AccountContext& context, FileNameEntry& name, Amount& balance) {
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 0, 28), .text = "Name for this bank account:"},
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 1, 28), .text = "(8 character DOS filename)"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(2, 2, kNameWidth),
       .width = kNameWidth,
       .validator = makeAccountNameValidator(context, name)},
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 4, 28), .text = "Opening Balance:"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(2, 5, static_cast<int>(editmask::kOpeningBalance.size())),
       .text = "00",
       .mask = std::string(editmask::kOpeningBalance),
       .rightAligned = true,
       .validator = makeSignedAmountValidator(context.windows, balance),
       .keyHandler = makeSignedAmountKeyHandler(context.windows)},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(3, 7, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(17, 7, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  return buildForm(table);
}

// Creates the account named by the dialog's text and opens it; false when
// no files were made (the user has been told why).
bool createTypedAccount(AccountContext& context, const std::string& typed, Amount balance) {
  // May already have changed the data directory, and that change stays even if a later step fails
  // and the dialog goes on.
  const TypedResolution resolved = resolveNewAccountText(context, typed);
  if (resolved.target != TypedTarget::Account) return false;
  // The resolver accepts text that names a place but no account, so the name is tested again here
  // although the dialog has already refused empty text.
  if (resolved.name.empty()) {
    tellNoAccountSpecified(context);
    return false;
  }
  // Has to follow the resolver: if "D:\BANK\HOME" was typed while C:\DATA was listed, the data
  // directory is now D:\BANK and the files belong there.
  const std::string basePath = joinPath(context.settings.dataDirectory, resolved.name);
  const NewAccount account{.basePath = basePath, .openingBalance = balance, .date = context.today};
  AccountState& accounts = context.accounts;
  if (!createAccountFiles(context.files, context.machine.bios(), accounts.clock, account)) return false;
  // The list was read before the files existed; it is read again so that it can hold the new
  // account when that is opened by name.
  readDirectory(context.accounts, context.settings);
  (void)openAccountByName(context, resolved.name);
  // True says that the files were made, whether or not they could be opened. The dialog must then
  // close, as another round would meet the files just created.
  return true;
}

}  // namespace

bool setUpBankAccount(AccountContext& context) {
  FileNameEntry name;
  Amount balance = 0;
  Window* window = nullptr;
  context.windows.createWindow({.owner = &window,
                                .rect = {2300, 1500, columnToUnits(32), rowToUnits(9)},
                                .title = "Set Up Bank Account",
                                .flags = windowflag::SaveScreen,
                                .helpNumber = help::kSetUpBankAccount,
                                .form = buildSetUpForm(context, name, balance)});
  bool created = false;
  // An empty name or a failed creation brings the same dialog back; a missing window or an ending
  // other than Enter leaves the loop.
  while (window && !created) {
    const Event ending = runDialog(context.windows);
    if (!window || !ending.isKey(keys::Enter)) break;
    if (name.name.empty()) {
      tellNoAccountSpecified(context);
      continue;
    }
    created = createTypedAccount(context, name.name, balance);
  }
  (void)context.windows.closeWindow(&window);
  // isOpen alone would not do: after Cancel an account opened earlier may still be open.
  return created && context.accounts.account.isOpen();
}

}  // namespace kestril
