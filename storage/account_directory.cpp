/*
 * Builds the account list from K.DIR and the disk, and writes its accounts back as K.DIR. Reading
 * starts from the stored entries, brings them in line with the account files found, then appends
 * subdirectories and drives. Writing rereads K.DIR first, takes over its dates for accounts whose
 * figures were not worked out here, derives the settings' two earliest dates and replaces the
 * file. The figuresHere mark set by updateAccountEntry is what protects an open account's dates
 * from that reread. Reading and a successful write both set directoryChanged in the shared
 * AccountState.
 */
#include "storage/account_directory.h"

#include <string>
#include <vector>

#include "storage/account_paths.h"
#include "storage/account_state.h"
#include "storage/file_replacement.h"
#include "storage/settings_block.h"

namespace kestril {

namespace {

// The probe covers A to Y, so drives take at most 25 places in the list.
constexpr char kLastListedDrive = 'Y';

std::string directoryFilePath(const SettingsBlock& settings) {
  return joinPath(settings.dataDirectory, kDirectoryFileName);
}

std::vector<char> existingDrives(Dos& dos) {
  std::vector<char> drives;
  for (char letter = 'A'; letter <= kLastListedDrive; ++letter)
    if (dos.driveExists(letter - 'A')) drives.push_back(letter);
  return drives;
}

// The entries of K.DIR, up to `limit`; none when it is missing or unreadable.
std::vector<DirectoryEntry> readDirectoryFile(CheckedFileAccess& files, const std::string& path, std::size_t limit) {
  // Asking first keeps a directory without K.DIR from reaching an open that must fail.
  if (!files.fileExists(path)) return {};
  CheckedFile file;
  if (!files.checkedOpenMode(path, OpenMode::Read, file, false)) return {};
  std::uint32_t size = 0;
  std::vector<std::uint8_t> bytes;
  // The seek to the end serves only to learn the size; the second seek goes back to the start for
  // the read.
  if (files.checkedSeek(file, 0, SeekOrigin::End, false, &size) &&
      files.checkedSeek(file, 0, SeekOrigin::Start, false)) {
    // Only whole entries within the limit are read: a file of 100 bytes gives 2 entries, so 72
    // bytes.
    bytes.resize(std::min<std::size_t>(size / kDirectoryEntrySize, limit) * kDirectoryEntrySize);
    // After a failed read the zero-filled buffer must not be decoded, or it would yield entries
    // with empty figures.
    if (!files.checkedRead(file, bytes, false)) bytes.clear();
  }
  files.checkedClose(file);
  return decodeDirectoryFile(bytes, limit);
}

// Step 3: the account files as the disk holds them. False when one did not fit.
bool scanAccountFiles(AccountState& accounts, const SettingsBlock& settings, std::size_t limit) {
  AccountList& list = accounts.list;
  FindState state;
  bool fitted = true;
  for (auto found = accounts.files.checkedFindFile(joinPath(settings.dataDirectory, "????????.KCH"), 0, state); found;
       found = accounts.files.checkedFindNext(state)) {
    // "RENT.KCH" gives "RENT", the form in which the list is searched.
    const std::string base = found->name.substr(0, found->name.find('.'));
    if (!list.noteAccountFile(base, found->size, found->date, limit)) {
      fitted = false;
      break;
    }
  }
  // This has to follow the search, which notes the accounts that have a file.
  list.dropUnseenAccounts();
  return fitted;
}

// Step 4: the subdirectories, ".." kept and "." left out.
bool addSubdirectories(AccountState& accounts, const SettingsBlock& settings, std::size_t limit) {
  FindState state;
  const std::string pattern = joinPath(settings.dataDirectory, "????????.???");
  for (auto found = accounts.files.checkedFindFile(pattern, fileattr::Directory, state); found;
       found = accounts.files.checkedFindNext(state)) {
    // A DOS search with the directory attribute returns ordinary files as well, so the attribute
    // is tested again here.
    if (!(found->attributes & fileattr::Directory) || found->name == ".") continue;
    if (!accounts.list.addBracketed(ListEntryKind::Subdirectory, found->name, limit)) return false;
  }
  return true;
}

// The next check and next group that K.DIR holds now, for the accounts
// whose figures were not worked out here.
void takeNewerFigures(AccountState& accounts, const SettingsBlock& settings) {
  // The full list limit applies, not the one lessened by the drives: entries are only looked up
  // here, none is added.
  const std::vector<DirectoryEntry> now =
      readDirectoryFile(accounts.files, directoryFilePath(settings), kAccountListLimit);
  for (const DirectoryEntry& entry : now) {
    AccountListEntry* account = accounts.list.findAccount(entry.name);
    // Accounts in K.DIR but not in the list are passed over, and figures worked out here win over
    // stored ones.
    if (!account || account->figuresHere) continue;
    account->entry.nextCheck = entry.nextCheck;
    account->entry.nextGroup = entry.nextGroup;
    AccountList::refreshDisplay(*account);
  }
}

void warnTooMany(AccountState& accounts) {
  if (accounts.tooManyShown) return;
  accounts.tooManyShown = true;
  accounts.files.problems().tell(
      {"Too Many Files in Directory",
       {"Only the first 50 accounts/directories/drives", "in this directory will be listed."}});
}

}  // namespace

void readDirectory(AccountState& accounts, const SettingsBlock& settings) {
  const std::vector<char> drives = existingDrives(accounts.dos);
  // Room for the drives is set aside first: with 4 drives, 46 of 50 places remain. The inner
  // minimum keeps the unsigned subtraction from wrapping.
  const std::size_t limit = kAccountListLimit - std::min(drives.size(), kAccountListLimit);
  std::vector<DirectoryEntry> fromFile = readDirectoryFile(accounts.files, directoryFilePath(settings), limit);
  accounts.list.takeDirectory(fromFile);
  const std::int64_t free = accounts.files.checkedFreeSpace(joinPath(settings.dataDirectory, ""));
  // A negative answer means the space could not be learned, which is kept apart from a full disk
  // with 0 bytes free.
  accounts.freeSpace = free < 0 ? std::nullopt : std::optional<std::uint64_t>(free);
  bool fitted = scanAccountFiles(accounts, settings, limit);
  // Once an account file did not fit, the subdirectories are not searched at all.
  fitted = fitted && addSubdirectories(accounts, settings, limit);
  // The call stands before the && so that every drive is still offered to the list after something
  // else did not fit.
  for (char letter : drives)
    fitted = accounts.list.addBracketed(ListEntryKind::Drive, std::string(1, letter) + ":") && fitted;
  accounts.directoryChanged = accounts.list.accounts() != fromFile;
  if (!fitted) warnTooMany(accounts);
}

bool writeDirectory(AccountState& accounts, SettingsBlock& settings) {
  AccountList& list = accounts.list;
  // This must come before the earliest dates, which are taken from the list's entries.
  takeNewerFigures(accounts, settings);
  settings.earliestCheckToPrint = earliestDate(list, &DirectoryEntry::nextCheck);
  settings.earliestGroupDue = earliestDate(list, &DirectoryEntry::nextGroup);
  const std::vector<std::uint8_t> bytes = encodeDirectoryFile(list.accounts());
  // An empty list skips the write and counts as success, leaving a new K.DIR without entries.
  const bool written = replaceFileContents(accounts.files, directoryFilePath(settings), false, [&](CheckedFile& file) {
    return bytes.empty() || accounts.files.checkedWrite(file, bytes, false);
  });
  // After a failure the flag keeps its value, so a pending change stays marked.
  if (written) accounts.directoryChanged = false;
  return written;
}

bool updateAccountEntry(AccountList& list, std::string_view name, const OpenAccountFigures& figures) {
  AccountListEntry* account = list.findAccount(name);
  if (!account) return false;
  const DirectoryEntry before = account->entry;
  account->entry.sizeK = openAccountSizeK(figures.recordCount);
  account->entry.nextCheck = figures.firstCheckToPrint;
  account->entry.nextGroup = figures.groupDue;
  // Set even when no figure differs, since these values must still win over K.DIR in
  // writeDirectory.
  account->figuresHere = true;
  AccountList::refreshDisplay(*account);
  return account->entry != before;
}

PackedDate earliestDate(const AccountList& list, PackedDate DirectoryEntry::*field) {
  PackedDate earliest = 0;
  for (const AccountListEntry& e : list.entries()) {
    // The year sits in the top bits of a packed date, so comparing the numbers compares the dates.
    // Zero means no date and is skipped: 0, 900 and 700 give 700.
    const PackedDate date = e.entry.*field;
    if (e.kind == ListEntryKind::Account && date != 0 && (earliest == 0 || date < earliest)) earliest = date;
  }
  return earliest;
}

}  // namespace kestril
