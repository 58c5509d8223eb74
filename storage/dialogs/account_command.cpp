/*
 * Carries out the account commands around one shared AccountState: the open account, the directory
 * list and the flags that say what changed. accountCommand drives the sequence: windows close, the
 * disk is settled, the open account is written out, the list is read afresh, the command runs, and
 * the results go back to the settings and screens. Opening goes through openAccountByName, whether
 * the name comes from the chooser or from the start of the program. closeOpenAccount is the
 * shorter way out at exit.
 */
#include "storage/dialogs/account_command.h"

#include "common/padding.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"
#include "storage/account_directory.h"
#include "storage/account_paths.h"
#include "storage/dialogs/account_chooser.h"
#include "storage/dialogs/account_context.h"
#include "storage/dialogs/account_removal.h"
#include "storage/dialogs/copy_account.h"
#include "storage/dialogs/set_up_account.h"

namespace kestril {

namespace {

constexpr std::uint64_t kNearlyFullBytes = 5000;

// An empty data directory means the drive the program runs from; otherwise the first character is
// taken as the drive letter.
char dataDrive(const AccountContext& context) {
  const std::string& directory = context.settings.dataDirectory;
  return directory.empty() ? context.programDrive() : static_cast<char>(std::toupper(directory[0]));
}

// The name the open account has in the list (its base name).
std::string openAccountName(const AccountContext& context) {
  const std::string& path = context.accounts.basePath;
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // name. "C:\DATA\HOME" and "A:HOME" both give "HOME".
  return path.substr(path.find_last_of("\\:") + 1);
}

// Reads the figures from the account's own files in memory, so it has to be called while the
// account is still open.
OpenAccountFigures directoryFigures(AccountContext& context) {
  OpenAccount& account = context.accounts.account;
  OpenAccountFigures figures{.recordCount = account.dataFile().recordCount()};
  const SpeedupIndex& index = account.index();
  // Positions count from 1. The search stops at the first check to print, which is the earliest
  // only because the index is taken to be in date order.
  for (std::size_t position = 1; position <= index.entryCount(); ++position) {
    const IndexEntry& entry = index.entryAt(position);
    if (transaction_kind_of(entry.recordFlags()) == TransactionKind::CheckToPrint) {
      figures.firstCheckToPrint = entry.entryDate;
      break;
    }
  }
  if (const MemorizedList* list = context.accounts.memorizedList.list()) figures.groupDue = list->groupDueDate();
  return figures;
}

// Known covers a fixed drive, an exit and a disk confirmed earlier. Confirmed makes accountCommand
// skip the Change Disks question, since the user has just handled the disk.
enum class DiskCheck : std::uint8_t { Cancelled, Known, Confirmed };

// Step 2: removable data disk mode, and the data disk asked for once;
// Confirmed when the user put it in just now.
DiskCheck decideRemovableMode(AccountContext& context, AccountCommand command) {
  AccountState& accounts = context.accounts;
  const char drive = dataDrive(context);
  accounts.removableMode = isRemovableDataDrive(drive, context.floppyCount);
  // A confirmation holds for one drive only: after a yes for A:, moving to B: asks again.
  if (accounts.confirmedDrive != drive) accounts.dataDiskConfirmed = false;
  if (!accounts.removableMode || command == AccountCommand::Close || accounts.dataDiskConfirmed)
    return DiskCheck::Known;
  const std::string prompt = std::string("Please insert a data disk in drive ") + drive + ":";
  // Cancel leaves dataDiskConfirmed false, so the next command that needs the disk asks again.
  if (messageBox(context.windows, buttonset::OkCancel, "", {prompt}) != kAnswerOk) return DiskCheck::Cancelled;
  accounts.dataDiskConfirmed = true;
  accounts.confirmedDrive = drive;
  return DiskCheck::Confirmed;
}

// Step 3: after changes, the open account's header, K.DIR entry, index and
// memorized list are written now.
void bringOpenAccountUpToDate(AccountContext& context) {
  OpenAccount& account = context.accounts.account;
  AccountDataFile& data = account.dataFile();
  MemorizedListStore& list = context.accounts.memorizedList;
  if (account.index().changed() || list.changed() || data.writesPending()) {
    // The disk is verified before anything is written; if this or the header fails, the index and
    // memorized list are not saved either.
    if (!data.verifyDataDisk()) return;
    if (data.writesPending() && !data.writeHeaderAndClose()) return;
    // The list is read again before the entry is changed, so that the write keeps what the
    // directory file holds for the other accounts.
    readDirectory(context.accounts, context.settings);
    updateOpenAccountEntry(context);
    (void)writeDirectory(context.accounts, context.settings);
  }
  // Reached also when nothing had changed. The memorized list is saved only once the index has
  // been.
  if (account.saveIndexNow()) (void)list.save(context.files, data.companionPath("ml"));
}

bool changeDisksBeforeOpen(AccountContext& context) {
  return messageBox(context.windows, buttonset::OkCancel, "Change Disks",
                    {"If you would like to work with an account", "on another disk, insert the disk now."}) ==
         kAnswerOk;
}

// A failed open returns false to the chooser, which stays up for another choice. With Alt+N the
// result is that of setting up an account instead.
bool openFromChooser(AccountContext& context) {
  const ChooserEnd end = runAccountChooser(context, ChooserPurpose::Open, [&](const std::string& name, bool rebuild) {
    return openAccountByName(context, name, rebuild);
  });
  if (end == ChooserEnd::SetUpInstead) return setUpBankAccount(context);
  return end == ChooserEnd::Done;
}

// Step 6 of Open At Start: the remembered account, or the only one K.DIR
// knows, or the chooser.
bool openAtStart(AccountContext& context) {
  const AccountList& list = context.accounts.list;
  const std::string remembered = std::string(without_trailing_blanks(context.settings.currentAccount));
  // The remembered name is used only if the account is still listed in the data directory.
  if (!remembered.empty() && context.accounts.list.findAccount(remembered))
    return openAccountByName(context, remembered);
  std::vector<std::string> known;
  for (const AccountListEntry& e : list.entries())
    if (e.kind == ListEntryKind::Account && e.fromFile) known.emplace_back(without_trailing_blanks(e.entry.name));
  // None or several known accounts both lead to the chooser.
  if (known.size() == 1) return openAccountByName(context, known.front());
  return openFromChooser(context);
}

// Step 8: the screens follow the account (the screen of the open account
// shows the one opened), and so does the data directory.
void followTheOpenAccount(AccountContext& context) {
  if (!context.accounts.account.isOpen()) {
    (void)context.windows.closeAllWindows(0);
    return;
  }
  // Set before the screen is shown, so that the screen already finds the directory of the account
  // opened.
  context.settings.dataDirectory = directoryOfBasePath(context.accounts.basePath, context.settings.dataDirectory);
  context.showOpenAccount();
}

}  // namespace

void updateOpenAccountEntry(AccountContext& context) {
  if (!context.accounts.account.isOpen()) return;
  // The flag is raised only when the entry was updated; accountCommand looks at it to decide
  // whether to write the directory.
  if (updateAccountEntry(context.accounts.list, openAccountName(context), directoryFigures(context)))
    context.accounts.directoryChanged = true;
}

bool openAccountByName(AccountContext& context, const std::string& name, bool forceRebuild) {
  AccountState& accounts = context.accounts;
  // Exactly 5000 bytes free gives no warning, 4999 does. An unknown free space is passed over, and
  // the warning does not stop the opening.
  if (accounts.freeSpace && *accounts.freeSpace < kNearlyFullBytes) {
    (void)messageBox(
        context.windows, 0, "W A R N I N G",
        {"This disk is nearly full.  Please delete unneeded", "files or copy your account(s) to a new disk."});
  }
  if (accounts.account.isOpen()) {
    // The entry must be refreshed before closing, because it does nothing without an open account.
    // If the save fails, the name and path below are still those of the old account.
    updateOpenAccountEntry(context);
    if (!accounts.account.saveAndCloseAccount()) return false;
  }
  context.settings.currentAccount = directoryName(name);
  accounts.basePath = joinPath(context.settings.dataDirectory, name);
  // The chooser may have moved to another drive meanwhile.
  accounts.removableMode = isRemovableDataDrive(dataDrive(context), context.floppyCount);
  const AccountOptions options{.freeMemoryKb = context.machine.profile().freeMemoryKb,
                               .removableDataDisk = accounts.removableMode,
                               .forceRebuild = forceRebuild};
  if (accounts.account.openAccount(accounts.basePath, options)) return true;
  // The account open before is closed by now, so a failure ends with no account open, and name and
  // path are cleared to say so.
  accounts.account.closeAccountFiles();
  context.settings.currentAccount.clear();
  accounts.basePath.clear();
  return false;
}

bool accountCommand(AccountContext& context, AccountCommand command) {
  AccountState& accounts = context.accounts;
  // Asked first, so that a refusal ends the command before files or settings are touched.
  if (!context.closeWindowsBeforeAccountCloses()) return false;
  const DiskCheck disk = decideRemovableMode(context, command);
  if (disk == DiskCheck::Cancelled) return false;
  // Kept to find out at the end whether the open account changed.
  const std::string before = accounts.basePath;
  const bool wasOpen = accounts.account.isOpen();
  if (wasOpen) {
    bringOpenAccountUpToDate(context);
    // Asked only after the open account has been written out, because the disk it lives on may now
    // be removed.
    if (accounts.removableMode && command == AccountCommand::Open && disk != DiskCheck::Confirmed &&
        !changeDisksBeforeOpen(context))
      return false;
  }
  // Read after the disk question, as another disk may be in the drive. The fresh list then needs
  // the open account's current figures again.
  readDirectory(context.accounts, context.settings);
  updateOpenAccountEntry(context);
  switch (command) {
    case AccountCommand::Open: (void)openFromChooser(context); break;
    case AccountCommand::SetUp: (void)setUpBankAccount(context); break;
    case AccountCommand::OpenAtStart: (void)openAtStart(context); break;
    case AccountCommand::Copy: (void)copyAccount(context); break;
    case AccountCommand::Delete:
      (void)runAccountChooser(context, ChooserPurpose::Delete,
                              [&](const std::string& name, bool) { return deleteAccount(context, name); });
      break;
    case AccountCommand::Rename:
      (void)runAccountChooser(context, ChooserPurpose::Rename,
                              [&](const std::string& name, bool) { return renameAccount(context, name); });
      break;
    case AccountCommand::Close: break;
  }
  if (accounts.directoryChanged) (void)writeDirectory(context.accounts, context.settings);
  accounts.account.dataFile().checkDiskNextTime();
  // Taken from what is open now and not from what was asked for, so a cancelled or failed command
  // leaves the right name.
  context.settings.currentAccount = accounts.account.isOpen() ? directoryName(openAccountName(context)) : "";
  // Both tests are needed: going from one account to another leaves an account open before and
  // after, and only the path differs.
  const bool changed = accounts.account.isOpen() != wasOpen || accounts.basePath != before;
  if (changed) {
    accounts.accountChanged = true;
    followTheOpenAccount(context);
  }
  return changed;
}

void closeOpenAccount(AccountContext& context) {
  AccountState& accounts = context.accounts;
  if (!accounts.account.isOpen()) return;
  // Figures and name are taken before closing, and the entry is updated directly, because
  // updateOpenAccountEntry would do nothing once the account is closed.
  const OpenAccountFigures figures = directoryFigures(context);
  const std::string name = openAccountName(context);
  if (!accounts.account.saveAndCloseAccount()) return;
  readDirectory(context.accounts, context.settings);
  if (updateAccountEntry(accounts.list, name, figures)) accounts.directoryChanged = true;
  (void)writeDirectory(context.accounts, context.settings);
}

}  // namespace kestril
