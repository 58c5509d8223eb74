/*
 * Opens every account data file on a profile's drive C: through the program's own storage code and
 * compares the resulting index with the transactions read from the data file by its host path.
 * Problems are gathered as text rather than stopping the run, so one bad account or entry does not
 * hide the others. Each account gets its own list store and OpenAccount, and is closed before the
 * next is opened.
 */
#include "tests/acceptance/account_check.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "storage/memorized_list_store.h"
#include "storage/open_account.h"
#include "tests/acceptance/account_records.h"
#include "tools/tool_machine.h"

namespace kestril::test {

namespace {

namespace fs = std::filesystem;

// "C:\DIR\NAME" for the host file DRIVE/DIR/NAME.KCH of drive C:.
std::string dosBasePath(const fs::path& drive, const fs::path& dataFile) {
  // Made relative to the drive folder, then stripped of its extension: KESTRIL/HOME.KCH under the
  // drive gives "C:\KESTRIL\HOME".
  const fs::path relative = fs::relative(dataFile, drive).replace_extension();
  std::string path = "C:";
  for (const fs::path& part : relative) path += "\\" + part.string();
  return path;
}

// The extension is compared in upper case, so "home.kch" counts too. The lambda takes unsigned
// char because toupper is undefined for negative values other than EOF.
bool isDataFile(const fs::directory_entry& file) {
  std::string extension = file.path().extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return file.is_regular_file() && extension == ".KCH";
}

void checkIndex(OpenAccount& account, const fs::path& dataFile, const std::string& name,
                std::vector<std::string>& problems) {
  const auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
  const std::vector<DiskTransaction> onDisk = transactionsOnDisk(dataFile);
  const SpeedupIndex& index = account.index();
  // Equal counts alone would not show that each transaction is indexed once; the set of record
  // numbers below catches an entry that repeats a record while another is left out.
  if (index.entryCount() != onDisk.size())
    problem(std::to_string(index.entryCount()) + " index entries for " + std::to_string(onDisk.size()) +
            " transactions");
  // Summed from the file's own transactions, not from the index: amounts of 12345 and -100 must
  // give an index balance of 12245.
  WideAmount fileBalance;
  for (const DiskTransaction& t : onDisk) fileBalance += t.amount;
  if (index.accountBalance() != fileBalance) problem("the index balance differs from the file's");
  std::set<RecordNumber> records;
  PackedDate previous = 0;
  for (std::size_t position = 1; position <= index.entryCount(); ++position) {
    const IndexEntry entry = index.entryAt(position);
    const std::string at = "entry " + std::to_string(position);
    // Equal dates pass; only a step back is a problem. This runs before the record is read, so an
    // unreadable entry still takes part in the date order.
    if (entry.entryDate < previous) problem(at + " is dated before the one above it");
    previous = entry.entryDate;
    const std::optional<TransactionRecord> record = account.readTransaction(position);
    if (!record) {
      problem(at + " cannot be read");
      continue;
    }
    if (!records.insert(record->recordNumber).second) problem(at + " names a record named before");
    // Uses recordFlags() rather than the raw entryFlags, which can also hold the index's
    // bookkeeping bits that no record has.
    if (record->amount != entry.entryAmount || record->date != entry.entryDate || record->flags != entry.recordFlags())
      problem(at + " (amount, date, flags " + std::to_string(entry.entryAmount) + ", " +
              std::to_string(entry.entryDate) + ", " + std::to_string(entry.recordFlags()) +
              ") differs from its record (" + std::to_string(record->amount) + ", " + std::to_string(record->date) +
              ", " + std::to_string(record->flags) + ")");
  }
}

}  // namespace

std::vector<std::string> accountProblems(const fs::path& profile) {
  std::vector<std::string> problems;
  const std::unique_ptr<ToolMachine> tool = ToolMachine::start(profile.string());
  // Reported as a problem, since an empty result would read as sound accounts.
  if (!tool) return {"the profile cannot be used"};
  const fs::path drive = tool->machine().profile().driveFolder('C');
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(drive)) {
    if (!isDataFile(file)) continue;
    const std::string basePath = dosBasePath(drive, file.path());
    MemorizedListStore list(tool->problems());
    OpenAccount account(tool->files(), tool->bios(), tool->clock(), list);
    // An account that does not open is listed with the last message the tool machine got, and the
    // walk goes on.
    if (!account.openAccount(basePath, {})) {
      problems.push_back(basePath + ": does not open:\n" + tool->lastMessage());
      continue;
    }
    checkIndex(account, file.path(), basePath, problems);
    account.closeAccountFiles();
  }
  return problems;
}

}  // namespace kestril::test
