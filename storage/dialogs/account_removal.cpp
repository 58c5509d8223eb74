/*
 * Deletes or renames an account on disk and in the account list in one go. Both commands work on
 * base paths, the data directory joined with the account name, and both first save and close the
 * account if it is the open one, since its files are about to go or change names. A deleted
 * account leaves no account open, while a renamed one is opened again. Changes to the list are
 * marked in directoryChanged, which enterDataDirectory consults before it leaves a directory.
 */
#include "storage/dialogs/account_removal.h"

#include <algorithm>
#include <cctype>

#include "common/padding.h"
#include "register/fields/file_name_field.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/fatal_error.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "storage/account_files.h"
#include "storage/account_paths.h"
#include "storage/dialogs/account_command.h"
#include "storage/dialogs/account_context.h"

namespace kestril {

namespace {

constexpr int kNameWidth = 12;

std::string basePathOf(const AccountContext& context, const std::string& name) {
  return joinPath(context.settings.dataDirectory, name);
}

// Compares the full base path and not the name, so an account of the same name open from another
// directory does not match.
bool isOpenAccount(const AccountContext& context, const std::string& name) {
  return context.accounts.account.isOpen() && context.accounts.basePath == basePathOf(context, name);
}

// Any answer but Yes counts as a refusal. The button and the help number travel through the shared
// message state, so they are set directly before the box they are meant for.
bool confirmDelete(AccountContext& context) {
  context.windows.messages().initialButton = 1;
  context.windows.messages().pendingHelpNumber = help::kConfirmAccountDelete;
  return messageBox(context.windows, buttonset::YesNo, "W A R N I N G",
                    {"You are about to permanently delete", "this account.  Are you sure you want", "to do this?"}) ==
         kAnswerYes;
}

// The open account is saved and closed; no account is open afterwards.
bool closeForDelete(AccountContext& context) {
  // The list entry is brought up to date while the account is still open and its base path still
  // set.
  updateOpenAccountEntry(context);
  // On failure basePath and currentAccount keep naming the account, and deleteAccount stops before
  // a file is touched.
  if (!context.accounts.account.saveAndCloseAccount()) return false;
  context.accounts.accountChanged = true;
  context.accounts.basePath.clear();
  context.settings.currentAccount.clear();
  return true;
}

// The validator leaves the typed name in `entry`, which therefore has to live as long as the
// dialog does.
Form buildRenameForm(AccountContext& context, FileNameEntry& entry, const std::string& name) {
  const FileNameRules rules{.extensionAllowed = false, .singleFloppy = context.floppyCount == 1};
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 0, 28), .text = "Name for this bank account:"},
      {.kind = ControlKind::StaticText, .rect = cellRect(2, 1, 28), .text = "(8 character DOS filename)"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(2, 2, kNameWidth),
       .text = name,
       .width = kNameWidth,
       .validator = makeFileNameValidator(context.windows, rules, entry)},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(3, 4, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(17, 4, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  return buildForm(table);
}

// The new name typed, trimmed and upper case; nothing after Esc or Cancel.
std::optional<std::string> askNewName(AccountContext& context, const std::string& name) {
  FileNameEntry entry;
  Window* window = nullptr;
  context.windows.createWindow({.owner = &window,
                                .rect = {2300, 1500, columnToUnits(32), rowToUnits(6)},
                                .title = "Enter New Account Name",
                                .flags = windowflag::SaveScreen,
                                .helpNumber = help::kEnterNewAccountName,
                                .form = buildRenameForm(context, entry, name)});
  const Event ending = runDialog(context.windows);
  // `window` is tested as well because the dialog may have ended with its window gone; an ending
  // other than Enter drops the typed text.
  const bool accepted = window && ending.isKey(keys::Enter);
  (void)context.windows.closeWindow(&window);
  if (!accepted) return std::nullopt;
  std::string typed(without_surrounding_blanks(entry.name));
  // The unsigned char parameter matters: std::toupper is undefined for the negative values that
  // plain char can give to letters beyond ASCII.
  std::transform(typed.begin(), typed.end(), typed.begin(), [](unsigned char c) { return std::toupper(c); });
  return typed;
}

}  // namespace

bool deleteAccount(AccountContext& context, const std::string& name) {
  if (!confirmDelete(context)) return false;
  if (isOpenAccount(context, name) && !closeForDelete(context)) return false;
  // A partial failure does not stop the command: the entry still leaves the list, the user is
  // told, and the result is true because the list did change.
  const bool deleted = deleteAccountFiles(context.files, basePathOf(context, name));
  (void)context.accounts.list.removeAccount(name);
  context.accounts.directoryChanged = true;
  if (!deleted) {
    (void)messageBox(context.windows, 0, "Problem Deleting Account",
                     {"One or more of the Account files could not be", "deleted, either because they were missing or",
                      "because they were marked `read-only.'"});
  }
  return true;
}

bool renameAccount(AccountContext& context, const std::string& name) {
  const std::optional<std::string> newName = askNewName(context, name);
  if (!newName || newName->empty()) return false;
  // An unchanged name counts as done, and is caught here before the open account would be closed
  // for nothing.
  if (*newName == name) return true;
  // The files stay in their directory: the new text is a name only.
  if (newName->find_first_of(":\\") != std::string::npos) {
    (void)messageBox(context.windows, 0, "Invalid Name", {"Please enter a name without", "a drive or directory."});
    return false;
  }
  // Must be asked before the account is closed and its files are renamed; the answer decides at
  // the end whether to open it again.
  const bool wasOpen = isOpenAccount(context, name);
  if (wasOpen) {
    updateOpenAccountEntry(context);
    if (!context.accounts.account.saveAndCloseAccount()) showFatalError(context.windows, "Couldn't close files.");
  }
  const std::string oldBase = basePathOf(context, name), newBase = basePathOf(context, *newName);
  const bool renamed = renameAccountFiles(context.files, oldBase, newBase);
  // The list entry is touched after the files have their new name, so a refused rename leaves the
  // entry matching the files.
  if (renamed && context.accounts.list.renameAccount(name, *newName)) context.accounts.directoryChanged = true;
  // For an account that was not open, the renaming of the files alone decides the result. An open
  // one must also open again: if HOME could not become HOME2, HOME is reopened and the result is
  // still false.
  if (!wasOpen) return renamed;
  // The open account comes back under the name its files carry now.
  return openAccountByName(context, renamed ? *newName : name) && renamed;
}

}  // namespace kestril
