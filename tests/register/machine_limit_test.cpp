// An account grows only as far as its machine can open it again after
// losing its speedup file: at that limit "Memory Full" refuses one more
// transaction, and the account still rebuilds and opens. A machine with
// less memory refuses a larger account as it always has.
#include <gtest/gtest.h>

#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

constexpr PackedDate kMarch = make_packed_date(2026, 3, 10);
const Entry kShop{kMarch, "", "Shop", -100};
const std::string kDataFile = std::string(kAccountPath) + ".KCH";
const std::string kSpeedupFile = std::string(kAccountPath) + ".KIX";

class MachineLimitTest : public EngineTest {
 protected:
  // Appends plain transactions to the closed account's data file until it
  // holds `records` records, and removes its speedup file.
  void fillDataFileTo(std::uint32_t records) {
    account->closeAccountFiles();
    std::string bytes = readDos(kDataFile);
    while (bytes.size() / kRecordSize <= records) {
      TransactionRecord filler{.flags = 0x09, .amount = -1, .date = kMarch, .payee = "Filler"};
      filler.recordNumber = static_cast<RecordNumber>(bytes.size() / kRecordSize);
      const RecordBytes encoded = encodeTransaction(filler);
      bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    }
    ASSERT_TRUE(writeDos(kDataFile, bytes));
    ASSERT_TRUE(dos().remove(kSpeedupFile).ok());
  }

  // Opens the account on a machine with `freeMemoryKb` free, with OK in a
  // "Missing Speedup File" box and in the problem boxes after it, and puts
  // a new engine on it.
  bool reopen(int freeMemoryKb) {
    account->closeAccountFiles();
    backend->events.clear();
    backend->waitedScreens.clear();
    for (int box = 0; box < 3; ++box) backend->pushKey(keys::Enter);
    const bool opened = account->openAccount(kAccountPath, {.freeMemoryKb = freeMemoryKb});
    backend->events.clear();
    engine = std::make_unique<RegisterEngine>(*account, *ring, machine->bios(), options, today);
    return opened;
  }

  bool saveAndReopenWithoutSpeedupFile(int freeMemoryKb) {
    EXPECT_TRUE(account->saveAndCloseAccount());
    EXPECT_TRUE(dos().remove(kSpeedupFile).ok());
    return reopen(freeMemoryKb);
  }

  std::uint32_t recordsOnDisk() { return static_cast<std::uint32_t>(readDos(kDataFile).size() / kRecordSize - 1); }
};

struct MachineCase {
  const char* name;
  int freeMemoryKb;
  // The most records the account may grow to: what the index budget admits
  // or, when that is less, what a rebuild can hold (an index of N + 2
  // entries of 9 bytes and a table of N + 2 entries of 4 bytes).
  std::uint32_t records;
};

class AccountAtTheLimit : public MachineLimitTest, public ::testing::WithParamInterface<MachineCase> {};

TEST_P(AccountAtTheLimit, RebuildsAndOpensAndTakesNoMoreTransactions) {
  const MachineCase c = GetParam();
  fillDataFileTo(c.records - 1);
  ASSERT_TRUE(reopen(c.freeMemoryKb));
  (void)recordNew(kShop);
  ASSERT_EQ(recordsOnDisk(), c.records);

  const std::string before = readDos(kDataFile);
  load(engine->newPosition());
  fill(kShop);
  backend->pushKey(keys::Enter);
  EXPECT_FALSE(recordAt(engine->newPosition()).success);
  EXPECT_TRUE(someWaitShowed("Memory Full"));
  EXPECT_TRUE(someWaitShowed("memory is full.  Reload the account to try again."));
  EXPECT_EQ(readDos(kDataFile), before);

  ASSERT_TRUE(saveAndReopenWithoutSpeedupFile(c.freeMemoryKb));
  EXPECT_TRUE(someWaitShowed("Missing Speedup File"));
  EXPECT_EQ(engine->count(), c.records);
  EXPECT_EQ(engine->ending_balance(), sumOnDisk());
}

INSTANTIATE_TEST_SUITE_P(Machines, AccountAtTheLimit,
                         // The default machine's index budget binds, the smaller one's rebuild.
                         ::testing::Values(MachineCase{"Default", kDefaultFreeMemoryKb, 35'057},
                                           MachineCase{"Smaller", 100, 7'874}),
                         [](const auto& info) { return std::string(info.param.name); });

// An account the default machine holds is too large for a smaller one:
// without its speedup file the rebuild has too little memory, and with it
// the index does not fit.
TEST_F(MachineLimitTest, ASmallerMachineCannotOpenTheDefaultMachinesLargestAccount) {
  fillDataFileTo(30'000);
  EXPECT_FALSE(reopen(100));
  EXPECT_TRUE(someWaitShowed("Not enough memory to"));
  EXPECT_TRUE(someWaitShowed("reconstruct."));

  ASSERT_TRUE(reopen(kDefaultFreeMemoryKb));
  ASSERT_TRUE(account->saveAndCloseAccount());
  EXPECT_FALSE(reopen(100));
  EXPECT_TRUE(someWaitShowed("load this account."));
}

}  // namespace
}  // namespace kestril::test
