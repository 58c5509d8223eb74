/*
 * Runs a simulated machine with one account on it and lets tests enter, change, delete and compare
 * transactions by payee. boot starts the machine, borrows pointers to its parts and builds the
 * account object on them; shutDown takes these down in reverse. The account files must be created
 * and then opened before transactions can be recorded. Changes go through the storage's own
 * functions, and modelOf reads the result back through the index into a map that can be compared
 * with entries made by held. The host functions reach the account's files in the host folder, past
 * the simulated DOS.
 */
#include "tests/storage/storage_fixture.h"

#include <fstream>

#include "common/padding.h"
#include "storage/create_account.h"
#include "storage/transaction_changes.h"
#include "tools/account_maker.h"

namespace kestril::test {

TransactionRecord transaction(const std::string& payee, Amount amount, PackedDate date, const std::string& number) {
  TransactionRecord t;
  t.payee = blank_padded(payee, transactionfield::kPayeeWidth);
  t.memo = blank_padded("", transactionfield::kMemoWidth);
  t.checkNumber = blank_padded(number, transactionfield::kCheckNumberWidth);
  t.amount = amount;
  t.date = date;
  // Comes last because the flags are worked out from the amount and the padded check number set
  // above.
  t.flags = rebuiltFlags(static_cast<TransactionFlags>(ClearedStatus::NotCleared), amount, t.checkNumber);
  return t;
}

// The split count and first split record go along, so a change made from these values still names
// the transaction's split chain.
TransactionValues valuesOf(const TransactionRecord& t) {
  return {.date = t.date,
          .amount = t.amount,
          .checkNumber = t.checkNumber,
          .payee = t.payee,
          .memo = t.memo,
          .cleared = cleared_status_of(t.flags),
          .splitCount = t.splitCount,
          .firstSplitRecord = t.firstSplitRecord};
}

// The folder outlives the machine, so after a reboot C:\DATA and its files are still there; that
// is why the result of making the directory is ignored.
void StorageTest::boot() {
  tool = ToolMachine::start(folder.path().string(), problems, "C:\\KESTRIL");
  ASSERT_NE(tool, nullptr);
  machine = &tool->machine();
  files = &tool->files();
  clock = &tool->clock();
  (void)machine->dos().makeDirectory("C:\\DATA");
  account = std::make_unique<OpenAccount>(*files, machine->bios(), *clock, list);
}

// The account works through files and clock, which belong to tool, so it is closed and destroyed
// before tool is. The check for a null account lets this run after a failed boot, or a second time
// from the destructor.
void StorageTest::shutDown() {
  if (account) account->closeAccountFiles();
  account.reset();
  machine = nullptr;
  files = nullptr;
  clock = nullptr;
  tool.reset();
}

bool StorageTest::create(Amount opening, PackedDate date) {
  return createAccountFiles(*files, machine->bios(), *clock,
                            {.basePath = kBasePath, .openingBalance = opening, .date = date});
}

bool StorageTest::open(AccountOptions options) { return account->openAccount(kBasePath, options); }

bool StorageTest::openAcceptingRebuild(bool* asked, AccountOptions options) {
  const bool opened = openAnswering(Answer::Ok, options);
  // openAnswering forgets earlier messages first, so this tells of the present opening alone.
  if (asked) *asked = someWaitShowed("Missing Speedup File");
  return opened;
}

bool StorageTest::openAnswering(Answer answer, AccountOptions options) {
  problems.forgetAll();
  problems.answer(answer, 5);
  const bool opened = open(options);
  // Answers not used up are dropped; otherwise a later, unexpected question would be answered
  // without the test noticing.
  problems.answers.clear();
  return opened;
}

// An ASSERT failing in here ends this helper but not the test that called it.
void StorageTest::createWithThreeTransactions(PackedDate day) {
  ASSERT_TRUE(create(10000, day));
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("One", -100, make_packed_date(2026, 6, 2), "101")));
  ASSERT_TRUE(record(transaction("Two", -200, make_packed_date(2026, 6, 3), "102")));
  ASSERT_TRUE(record(transaction("Three", 300, make_packed_date(2026, 6, 4))));
}

bool StorageTest::record(const TransactionRecord& t, const std::vector<SplitLine>& splits,
                         const std::optional<AddressBlock>& address) {
  return enterTransaction(*account, {.values = valuesOf(t), .splits = splits, .address = address}).has_value();
}

// Walks the index from position 1 and compares names without their padding. Unreadable records are
// passed over, and 0 means no entry was found.
std::size_t StorageTest::positionOf(const std::string& payee) {
  for (std::size_t i = 1; i <= account->index().entryCount(); ++i) {
    const auto t = account->readTransaction(i);
    if (t && without_trailing_blanks(t->payee) == payee) return i;
  }
  return 0;
}

bool StorageTest::changePayeeAndAmount(const std::string& payee, const std::string& newPayee, Amount amount) {
  const std::size_t position = positionOf(payee);
  const std::optional<TransactionRecord> stored = account->readTransaction(position);
  if (!stored) return false;
  // Starts from the stored values so that date, check number, memo, cleared state and splits stay
  // as they were.
  TransactionValues values = valuesOf(*stored);
  values.payee = newPayee;
  values.amount = amount;
  return changeTransaction(*account, position, values).done();
}

bool StorageTest::remove(const std::string& payee) {
  return deleteTransaction(*account, positionOf(payee)).has_value();
}

bool StorageTest::rewriteAddress(const std::string& payee, const AddressBlock& block) {
  const auto t = account->readTransaction(positionOf(payee));
  // Writes over the address record the transaction already has. A result of 0 means the write
  // failed, and then nothing is committed.
  if (!t || account->writeAddressBlock(t->addressRecord, block) == 0) return false;
  (void)account->commitChange();
  return true;
}

Held StorageTest::held(const TransactionRecord& t, const std::vector<SplitLine>& splits,
                       const std::optional<AddressBlock>& address) {
  Held h{t, splits, address};
  // Record numbers and links depend on where a record happened to be stored, so they are zeroed to
  // let equal transactions compare equal.
  h.record.recordNumber = h.record.firstSplitRecord = h.record.addressRecord = h.record.nextFree = 0;
  // The count and flag follow the lines passed in, as a record from transaction() has no splits of
  // its own yet.
  h.record.splitCount = static_cast<std::uint16_t>(splits.size());
  if (!splits.empty()) h.record.flags |= kSplitFlag;
  return h;
}

Model StorageTest::modelOf(OpenAccount& account) {
  Model model;
  for (std::size_t i = 1; i <= account.index().entryCount(); ++i) {
    const auto t = account.readTransaction(i);
    if (!t) {
      ADD_FAILURE() << "transaction at " << i << " unreadable";
      // One unreadable record fails the test, but the rest are still gathered, so the comparison
      // shows what else is lost.
      continue;
    }
    std::vector<SplitLine> splits;
    // Split lines that cannot be read leave the list empty; held then counts 0 lines, and the
    // entry differs from the expected one.
    if (t->splitCount) splits = account.readSplitLines(t->firstSplitRecord, t->splitCount).value_or(splits);
    std::optional<AddressBlock> address;
    if (t->addressRecord) {
      AddressBlock block;
      if (account.readAddressBlock(t->addressRecord, block)) address = block;
    }
    Held h = held(*t, splits, address);
    model[std::string(without_trailing_blanks(t->payee))] = h;
  }
  return model;
}

// Needs a running machine, since shutDown clears the pointer used here. The extension is given
// without its dot.
std::filesystem::path StorageTest::hostPath(const std::string& extension) const {
  return machine->profile().driveFolder('C') / "DATA" / ("CHECKING." + extension);
}

// A missing file gives an empty vector, the same as an empty file.
std::vector<std::uint8_t> StorageTest::hostBytes(const std::string& extension) const {
  std::ifstream in(hostPath(extension), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void StorageTest::writeHostBytes(const std::string& extension, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(hostPath(extension), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kestril::test
