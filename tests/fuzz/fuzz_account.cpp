/*
 * Makes one small account, keeps the bytes of its three files in memory and puts the fuzzed
 * account through a fixed round of use. The first call of instance makes the account; after that,
 * restoreAllBut writes the kept bytes under the fuzzed account's name, and openAndUse opens the
 * result and runs useRegister on it. restoreAllBut has to come first in each run, or openAndUse
 * would meet files the previous run left behind.
 */
#include "tests/fuzz/fuzz_account.h"

#include <string>

#include "storage/memorized_list_store.h"
#include "storage/problem_report.h"
#include "storage/record_bytes.h"
#include "storage/recovery.h"
#include "tools/account_maker.h"

namespace kestril::fuzz {

namespace {

constexpr std::size_t kMadeTransactions = 30;
// Made once under its own name, so that the first input is not overwritten.
constexpr std::string_view kMadeBase = "C:\\DATA\\MADE";

std::string pathOf(std::string_view base, std::string_view extension) {
  return std::string(base) + std::string(extension);
}

std::vector<std::uint8_t> readWhole(Dos& dos, const std::string& path) {
  const DosResult<int> handle = dos.open(path, OpenMode::Read);
  require(handle.ok());
  std::vector<std::uint8_t> bytes;
  std::uint8_t piece[4096];
  for (DosResult<std::size_t> read = dos.read(handle.value, piece); read.ok() && read.value > 0;
       read = dos.read(handle.value, piece))
    bytes.insert(bytes.end(), piece, piece + read.value);
  require(dos.close(handle.value).ok());
  return bytes;
}

void useRegister(OpenAccount& account) {
  SpeedupIndex& index = account.index();
  for (std::size_t position = 1; position <= index.entryCount(); ++position) {
    const auto transaction = account.readTransaction(position);
    if (!transaction) return;
    if (transaction->splitCount != 0)
      (void)account.readSplitLines(transaction->firstSplitRecord, transaction->splitCount);
    AddressBlock address;
    if (transaction->addressRecord != 0) (void)account.readAddressBlock(transaction->addressRecord, address);
  }
  // Reached only when each transaction above could be read. The running balance at the last
  // position must then equal the clamped account balance, or the run aborts.
  require(index.balanceThrough(index.entryCount()) == index.accountBalance().narrow_clamped());
  PlannedTransaction check;
  // The check takes the date of the middle entry, position 4 of 7 for example; an empty register
  // has no entry to ask, so it gets a fixed date.
  check.values.date =
      index.entryCount() ? index.entryAt((index.entryCount() + 1) / 2).entryDate : make_packed_date(2026, 1, 1);
  check.values.amount = -1234;
  check.values.checkNumber = "777";
  check.values.payee = "Fuzz Hardware";
  // The split lines add up to the check's amount: -1000 - 234 = -1234.
  check.splits = {{.amount = -1000, .memo = "@Household"}, {.amount = -234, .memo = "@Auto"}};
  check.address = AddressBlock{.message = "Thanks", .lines = {"Fuzz Hardware", "1 Loop Road"}};
  if (const auto position = enterTransaction(account, check)) (void)deleteTransaction(account, *position);
}

}  // namespace

FuzzAccount& FuzzAccount::instance(FuzzMachine& machine) {
  // Built on the first call only; a machine passed later is ignored, and the first one must
  // outlive this object, which keeps a reference to it.
  static FuzzAccount account(machine);
  return account;
}

FuzzAccount::FuzzAccount(FuzzMachine& machine) : machine_(machine) {
  std::string error;
  require(makeAccount(machine.tool(), kMadeBase, {.transactions = kMadeTransactions, .seed = 3}, error));
  Dos& dos = machine.tool().dos();
  dataFile_ = readWhole(dos, pathOf(kMadeBase, ".KCH"));
  speedupFile_ = readWhole(dos, pathOf(kMadeBase, ".KIX"));
  listFile_ = readWhole(dos, pathOf(kMadeBase, ".KML"));
}

void FuzzAccount::restoreAllBut(std::string_view input) {
  const std::pair<std::string, const std::vector<std::uint8_t>*> files[] = {
      {pathOf(kAccountBase, ".KCH"), &dataFile_},
      {pathOf(kAccountBase, ".KIX"), &speedupFile_},
      {pathOf(kAccountBase, ".KML"), &listFile_}};
  // The paths are compared as plain text, so a target's kInputPath must be spelled exactly as
  // built here, or its input would be overwritten.
  for (const auto& [path, bytes] : files)
    if (path != input) machine_.writeInput(path, *bytes);
}

std::uint32_t FuzzAccount::stamp() const { return getU32(dataFile_, 0); }

void FuzzAccount::openAndUse() {
  // A new store for each run keeps one input's memorized list from reaching the next. It is
  // declared before the account, which uses it, and so is destroyed after it.
  MemorizedListStore store(machine_.problems());
  OpenAccount account(machine_.files(), machine_.tool().bios(), machine_.tool().clock(), store);
  try {
    if (account.openAccount(kAccountBase, AccountOptions{})) useRegister(account);
  } catch (const FatalError&) {
    // The program's recovery point closes the account; so does the destructor.
  }
}

}  // namespace kestril::fuzz
