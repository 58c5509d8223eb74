/*
 * Creates the files of a new account: data file, speedup file and memorized list. The contents of
 * the first two are built in memory under one stamp, then a Creation writes all three in turn. If
 * any step fails, the files made so far are removed, and only a drive that was not ready leads to
 * another attempt, with the user's consent.
 */
#include "storage/create_account.h"

#include <array>
#include <string>
#include <vector>

#include "platform/machine/bios.h"
#include "storage/account_header.h"
#include "storage/change_clock.h"
#include "storage/checked_file.h"
#include "storage/critical_error.h"
#include "storage/index_entry.h"
#include "storage/memorized_list_file.h"
#include "storage/speedup_index.h"
#include "storage/transaction_record.h"

namespace kestril {

namespace {

const std::vector<std::string> kAlreadyExists = {"You cannot make an account with this name because ",
                                                 "it already exists.  Try again with a new name, or ",
                                                 "delete the other account with this name and retry."};

// The data file: header and the opening-balance record.
std::vector<std::uint8_t> dataFileBytes(ChangeStamp stamp, const NewAccount& account) {
  AccountHeader header;
  header.changeStamp = stamp;
  TransactionRecord opening;
  opening.flags = kOpeningBalanceFlags;
  opening.amount = account.openingBalance;
  opening.date = account.date;
  opening.payee = std::string(kOpeningBalancePayee);
  // The header fills the first record's space, so the opening balance is record 1. The speedup
  // entry must name the same number.
  opening.recordNumber = 1;
  const RecordBytes head = encodeAccountHeader(header), first = encodeTransaction(opening);
  std::vector<std::uint8_t> bytes(head.begin(), head.end());
  bytes.insert(bytes.end(), first.begin(), first.end());
  return bytes;
}

// The speedup file: its header (the stamp, five zero bytes) and one entry.
std::vector<std::uint8_t> speedupFileBytes(ChangeStamp stamp, const NewAccount& account) {
  std::vector<std::uint8_t> bytes(kIndexHeaderSize, 0);
  putU32(bytes, 0, stamp);
  const IndexEntryBytes entry = encodeIndexEntry({1, account.openingBalance, account.date, kOpeningBalanceFlags});
  bytes.insert(bytes.end(), entry.begin(), entry.end());
  return bytes;
}

// One attempt at writing the files. It remembers what has to be removed on failure, and keeps its
// own copy of the critical code because each later checked operation clears the shared one.
struct Creation {
  CheckedFileAccess& files;
  std::vector<std::string> made;
  int criticalCode = 0;

  bool write(const std::string& path, std::span<const std::uint8_t> bytes) {
    CheckedFile file;
    bool ok = files.checkedCreate(path, file, true);
    // A file that could not be created is not listed, so removeMade() leaves alone whatever has
    // that name.
    if (file.isOpen()) made.push_back(path);
    ok = ok && files.checkedWrite(file, bytes, true);
    // Must come before the close, which arms the recovery again and resets the code.
    if (!ok) criticalCode = files.criticalState().code;
    if (file.isOpen() && !files.checkedClose(file)) ok = false;
    return ok;
  }
  bool writeList(const std::string& path, const MemorizedList* copy) {
    // Listed before the attempt, because a failure does not tell whether the file was created.
    // removeMade() may thus try a file that is not there, and ignores the result.
    made.push_back(path);
    const bool ok = createMemorizedListFile(files, path, copy);
    if (!ok) criticalCode = files.criticalState().code;
    return ok;
  }
  void removeMade() {
    for (const std::string& path : made) (void)files.checkedRemove(path, false);
    made.clear();
  }
};

}  // namespace

bool createAccountFiles(CheckedFileAccess& files, Bios& bios, ChangeClock& clock, const NewAccount& account) {
  // Taken once, outside the loop, so every retry writes the same stamp.
  const ChangeStamp stamp = clock.next(bios.timerTicks());
  const std::string base(account.basePath);
  const std::string dataPath = base + ".KCH";
  if (!account.mayReplace && files.fileExists(dataPath)) {
    files.problems().tell({"Account Already Exists", kAlreadyExists});
    return false;
  }
  const std::vector<std::uint8_t> data = dataFileBytes(stamp, account), speedup = speedupFileBytes(stamp, account);
  for (;;) {
    // Each attempt starts with an empty list and no critical code; the first write that fails
    // stops the ones after it.
    Creation creation{files};
    if (creation.write(dataPath, data) && creation.write(base + ".KIX", speedup) &&
        creation.writeList(base + ".KML", account.listCopy))
      return true;
    // Clearing up comes before the question, so a user who declines to retry needs no further
    // step.
    creation.removeMade();
    if (creation.criticalCode != storedCriticalCode(CriticalCode::DriveNotReady)) {
      reportProblem(files.problems(), "Could not set up account.");
      return false;
    }
    if (!files.problems().ask({kProblemTitle, {"Drive not ready."}})) return false;
  }
}

}  // namespace kestril
