/*
 * Opens, sets up and closes bank accounts while keeping the account directory, the settings and
 * the screens in step with the one that is open. accountCommand is the main path: it closes
 * windows, settles which disk is in use, writes out the open account, reads the directory again,
 * runs the command and compares the result with the state before. The steps share
 * program.accounts; its basePath names the open account, and directoryChanged records that the
 * list must be written back.
 */
#include "storage/account_command.h"

#include "common/padding.h"
#include "register/register_screen.h"
#include "shell/button_sets.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "storage/account_chooser.h"
#include "storage/account_directory.h"
#include "storage/account_paths.h"
#include "storage/set_up_account.h"

namespace kestril {

namespace {

constexpr std::uint64_t kNearlyFullBytes = 5000;

char dataDrive(const Program& program) {
  const std::string& directory = program.settings.dataDirectory;
  // Takes the letter from the front of the path, so a:\data gives A; an empty directory means the
  // program's own drive.
  return directory.empty() ? program.programDrive() : static_cast<char>(std::toupper(directory[0]));
}

// The name the open account has in the list (its base name).
std::string openAccountName(const Program& program) {
  const std::string& path = program.accounts.basePath;
  return path.substr(path.find_last_of("\\:") + 1);
}

OpenAccountFigures directoryFigures(Program& program) {
  OpenAccount& account = program.accounts.account;
  OpenAccountFigures figures{.recordCount = account.dataFile().recordCount()};
  const SpeedupIndex& index = account.index();
  // Positions start at 1. The search ends at the first check to print in index order; without one
  // the date keeps its default.
  for (std::size_t position = 1; position <= index.entryCount(); ++position) {
    const IndexEntry& entry = index.entryAt(position);
    if (transaction_kind_of(entry.recordFlags()) == TransactionKind::CheckToPrint) {
      figures.firstCheckToPrint = entry.entryDate;
      break;
    }
  }
  if (const MemorizedList* list = program.accounts.memorizedList.list()) figures.groupDue = list->groupDueDate();
  return figures;
}

enum class DiskCheck : std::uint8_t { Cancelled, Known, Confirmed };

// Step 2: removable data disk mode, and the data disk asked for once;
// Confirmed when the user put it in just now.
DiskCheck decideRemovableMode(Program& program, AccountCommand command) {
  AccountState& accounts = program.accounts;
  const char drive = dataDrive(program);
  accounts.removableMode = isRemovableDataDrive(drive, program.floppyCount);
  // A confirmation holds for one drive: after A was confirmed, a data directory on a removable B
  // makes the prompt appear again.
  if (accounts.confirmedDrive != drive) accounts.dataDiskConfirmed = false;
  if (!accounts.removableMode || command == AccountCommand::Close || accounts.dataDiskConfirmed)
    return DiskCheck::Known;
  const std::string prompt = std::string("Please insert a data disk in drive ") + drive + ":";
  if (messageBox(program.windows, buttonset::OkCancel, "", {prompt}) != kAnswerOk) return DiskCheck::Cancelled;
  accounts.dataDiskConfirmed = true;
  accounts.confirmedDrive = drive;
  return DiskCheck::Confirmed;
}

// Step 3: after changes, the open account's header, K.DIR entry, index and
// memorized list are written now.
void bringOpenAccountUpToDate(Program& program) {
  OpenAccount& account = program.accounts.account;
  AccountDataFile& data = account.dataFile();
  MemorizedListStore& list = program.accounts.memorizedList;
  if (account.index().changed() || list.changed() || data.writesPending()) {
    // When the data disk cannot be verified, nothing is written here, so the directory does not
    // land on another disk.
    if (!data.verifyDataDisk()) return;
    if (data.writesPending() && !data.writeHeaderAndClose()) return;
    readDirectory(program);
    updateOpenAccountEntry(program);
    (void)writeDirectory(program);
  }
  // Runs even when nothing above had changed. The memorized list is saved only after saveIndexNow
  // succeeded.
  if (account.saveIndexNow()) (void)list.save(program.files, data.companionPath("ml"));
}

bool changeDisksBeforeOpen(Program& program) {
  return messageBox(program.windows, buttonset::OkCancel, "Change Disks",
                    {"If you would like to work with an account", "on another disk, insert the disk now."}) ==
         kAnswerOk;
}

bool openFromChooser(Program& program) {
  // The chooser calls this back with the chosen name, so the opening happens while the chooser is
  // still running.
  const ChooserEnd end = runAccountChooser(program, ChooserPurpose::Open, [&](const std::string& name, bool rebuild) {
    return openAccountByName(program, name, rebuild);
  });
  if (end == ChooserEnd::SetUpInstead) return setUpBankAccount(program);
  return end == ChooserEnd::Done;
}

// Step 6 of Open At Start: the remembered account, or the only one K.DIR
// knows, or the chooser.
bool openAtStart(Program& program) {
  const AccountList& list = program.accounts.list;
  const std::string remembered = std::string(without_trailing_blanks(program.settings.currentAccount));
  // A remembered name that the directory list no longer holds is passed over, and the choice falls
  // to the cases below.
  if (!remembered.empty() && program.accounts.list.findAccount(remembered))
    return openAccountByName(program, remembered);
  std::vector<std::string> known;
  for (const AccountListEntry& e : list.entries())
    if (e.kind == ListEntryKind::Account && e.fromFile) known.emplace_back(without_trailing_blanks(e.entry.name));
  if (known.size() == 1) return openAccountByName(program, known.front());
  return openFromChooser(program);
}

// Step 8: the screens follow the account (the register shows the one
// opened), and so does the data directory.
void followTheOpenAccount(Program& program) {
  if (!program.accounts.account.isOpen()) {
    (void)program.windows.closeAllWindows(0);
    return;
  }
  program.settings.dataDirectory = directoryOfBasePath(program.accounts.basePath, program.settings.dataDirectory);
  // A register already on screen is brought to the front; a new one opens only once the other
  // windows have closed.
  if (Window* shown = program.screens.checkRegister) {
    program.windows.activateWindow(*shown);
  } else if (program.windows.closeAllWindows(0)) {
    openCheckRegister(program);
  }
}

}  // namespace

void updateOpenAccountEntry(Program& program) {
  if (!program.accounts.account.isOpen()) return;
  if (updateAccountEntry(program.accounts.list, openAccountName(program), directoryFigures(program)))
    program.accounts.directoryChanged = true;
}

bool openAccountByName(Program& program, const std::string& name, bool forceRebuild) {
  AccountState& accounts = program.accounts;
  if (accounts.freeSpace && *accounts.freeSpace < kNearlyFullBytes) {
    (void)messageBox(program.windows, 0, "W A R N I N G",
                     {"This disk is nearly full.  Please delete unneeded",
                      "files or copy your account(s) to a new disk."});
  }
  if (accounts.account.isOpen()) {
    // Must come before the close, because the figures are read from the account's index while it
    // is open. A failed save returns before currentAccount and basePath are switched.
    updateOpenAccountEntry(program);
    if (!accounts.account.saveAndCloseAccount()) return false;
  }
  program.settings.currentAccount = directoryName(name);
  accounts.basePath = joinPath(program.settings.dataDirectory, name);
  // The chooser may have moved to another drive meanwhile.
  accounts.removableMode = isRemovableDataDrive(dataDrive(program), program.floppyCount);
  const AccountOptions options{.freeMemoryKb = program.machine.profile().freeMemoryKb,
                               .removableDataDisk = accounts.removableMode,
                               .forceRebuild = forceRebuild};
  if (accounts.account.openAccount(accounts.basePath, options)) return true;
  // The previous account is already closed by now, so a failed opening leaves none open and clears
  // both the remembered name and the path.
  accounts.account.closeAccountFiles();
  program.settings.currentAccount.clear();
  accounts.basePath.clear();
  return false;
}

bool accountCommand(Program& program, AccountCommand command) {
  AccountState& accounts = program.accounts;
  if (!closeWindowsBeforeAccountCloses(program)) return false;
  const DiskCheck disk = decideRemovableMode(program, command);
  if (disk == DiskCheck::Cancelled) return false;
  // Kept for the comparison at the end: moving from one account to another leaves isOpen true on
  // both sides, and just the path differs.
  const std::string before = accounts.basePath;
  const bool wasOpen = accounts.account.isOpen();
  if (wasOpen) {
    bringOpenAccountUpToDate(program);
    // Skipped when the user put a disk in a moment ago. Cancelling ends the command after the
    // update above, with the account still open.
    if (accounts.removableMode && command == AccountCommand::Open && disk != DiskCheck::Confirmed &&
        !changeDisksBeforeOpen(program))
      return false;
  }
  // The disk may have been exchanged since the last reading, so the list is read afresh and the
  // open account's figures are put into it again.
  readDirectory(program);
  updateOpenAccountEntry(program);
  switch (command) {
    case AccountCommand::Open: (void)openFromChooser(program); break;
    case AccountCommand::SetUp: (void)setUpBankAccount(program); break;
    case AccountCommand::OpenAtStart: (void)openAtStart(program); break;
    case AccountCommand::Close: break;
  }
  if (accounts.directoryChanged) (void)writeDirectory(program);
  // The user may have swapped disks, so the next access on a removable drive compares the stamp
  // instead of relying on the time elapsed.
  accounts.account.dataFile().checkDiskNextTime();
  program.settings.currentAccount = accounts.account.isOpen() ? directoryName(openAccountName(program)) : "";
  const bool changed = accounts.account.isOpen() != wasOpen || accounts.basePath != before;
  if (changed) {
    accounts.accountChanged = true;
    followTheOpenAccount(program);
  }
  return changed;
}

void closeOpenAccount(Program& program) {
  AccountState& accounts = program.accounts;
  if (!accounts.account.isOpen()) return;
  // Figures and name are taken while the account is open, since the close comes before the
  // directory is updated.
  const OpenAccountFigures figures = directoryFigures(program);
  const std::string name = openAccountName(program);
  if (!accounts.account.saveAndCloseAccount()) return;
  readDirectory(program);
  if (updateAccountEntry(accounts.list, name, figures)) accounts.directoryChanged = true;
  (void)writeDirectory(program);
}

}  // namespace kestril
