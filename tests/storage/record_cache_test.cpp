// The record cache and the memory budget: a small machine gets a small
// cache that evicts and reloads without losing anything, the budget's
// figures, and lending the cache tail.
#include "storage/memory_budget.h"
#include "storage/problem_report.h"
#include "storage/recovery.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

constexpr PackedDate kDay = make_packed_date(2026, 8, 1);

PackedDate dayOf(int i) { return make_packed_date(2026, 1 + i % 12, 1 + i % 28); }

class RecordCacheTest : public StorageTest {
 public:
  void SetUp() override { ASSERT_TRUE(create(0, kDay)); }
  AccountOptions smallMachine() {
    AccountOptions options;
    options.freeMemoryKb = 10;
    return options;
  }
};

TEST_F(RecordCacheTest, ASmallCacheEvictsAndRereadsWithoutLosingAChange) {
  ASSERT_TRUE(open(smallMachine()));
  const std::size_t slots = account->cache().slotCount();
  ASSERT_GE(slots, kFewestSlots);
  ASSERT_LT(slots, 60u);
  for (int i = 0; i < 150; ++i) ASSERT_TRUE(record(transaction("T" + std::to_string(i), -i, dayOf(i), "")));
  for (int i = 0; i < 150; i += 7) ASSERT_TRUE(remove("T" + std::to_string(i)));
  for (int i = 1; i < 150; i += 11) {
    if (i % 7 == 0) continue;
    ASSERT_TRUE(changePayeeAndAmount("T" + std::to_string(i), "U" + std::to_string(i), -5));
  }
  const Model model = readAll();
  EXPECT_EQ(readAll(), model);
  std::int64_t sum = 0;
  for (const auto& [payee, held] : model) sum += held.record.amount;
  EXPECT_EQ(account->index().accountBalance().cents(), sum);
  ASSERT_TRUE(account->saveAndCloseAccount());
  reboot();
  bool asked = true;
  ASSERT_TRUE(openAcceptingRebuild(&asked, smallMachine()));
  EXPECT_FALSE(asked);
  EXPECT_EQ(readAll(), model);
}

TEST_F(RecordCacheTest, ASmallAccountIsPreloadedWhole) {
  ASSERT_TRUE(open());
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(record(transaction("T" + std::to_string(i), -1, dayOf(i), "")));
  ASSERT_TRUE(account->saveAndCloseAccount());
  reboot();
  ASSERT_TRUE(open());
  EXPECT_EQ(account->cache().slotsUsed(), 31u);
  for (std::size_t i = 1; i <= account->index().entryCount(); ++i)
    EXPECT_TRUE(account->index().entryAt(i).inCache()) << i;
}

TEST_F(RecordCacheTest, LendingTheTailGivesItsTransactionsBackAndKeepsTwentySlots) {
  ASSERT_TRUE(open());
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(record(transaction("T" + std::to_string(i), -1, dayOf(i), "")));
  const Model model = readAll();
  const std::size_t slots = account->cache().slotCount();
  const std::span<std::uint8_t> lent = account->borrowCacheTail(slots - kFewestSlots);
  EXPECT_EQ(lent.size(), (slots - kFewestSlots) * kRecordSize);
  std::fill(lent.begin(), lent.end(), std::uint8_t{0xEE});
  EXPECT_EQ(account->cache().slotCount(), kFewestSlots);
  EXPECT_EQ(readAll(), model);
  account->returnCacheTail();
  EXPECT_EQ(account->cache().slotCount(), slots);
  EXPECT_EQ(readAll(), model);
  answer(Answer::Ok);
  EXPECT_THROW((void)account->borrowCacheTail(slots - kFewestSlots + 1), FatalError);
  EXPECT_TRUE(someWaitShowed(internalErrorText(kGeneralRoutine, 503)));
}

TEST_F(RecordCacheTest, TooLittleMemoryIsNotEnoughMemoryToLoadThisAccount) {
  answer(Answer::Ok, 3);
  AccountOptions tiny;
  tiny.freeMemoryKb = 4;
  EXPECT_FALSE(open(tiny));
  EXPECT_TRUE(someWaitShowed("load this account."));
  EXPECT_FALSE(account->isOpen());
}

TEST_F(RecordCacheTest, TooLittleMemoryToRebuildIsReported) {
  std::filesystem::remove(hostPath("KIX"));
  answer(Answer::Ok, 3);
  AccountOptions none;
  none.freeMemoryKb = 0;
  EXPECT_FALSE(open(none));
  EXPECT_TRUE(someWaitShowed("reconstruct."));
}

TEST(MemoryBudget, TheProbeStepsDownFrom320000) {
  EXPECT_EQ(largestBlock(400), 320'000 - 32);
  EXPECT_EQ(largestBlock(100), 102'000 - 32);
  EXPECT_EQ(largestBlock(0), -32);
}

TEST(MemoryBudget, FiguresForALargeAndASmallAccount) {
  const MemoryBudget large = computeMemoryBudget(319'968, 30'000, 256);
  EXPECT_EQ(large.shortage, BudgetShortage::None);
  EXPECT_EQ(large.indexBytes, 279'000);
  EXPECT_EQ(large.indexBytes + large.listBytes + large.cacheBytes, 319'968);
  EXPECT_EQ(large.cacheBytes, 20'856);
  EXPECT_EQ(large.indexCapacity(), 31'000u);
  const MemoryBudget small = computeMemoryBudget(319'968, 10, 256);
  EXPECT_EQ(small.indexBytes, 9090);
  EXPECT_LE(small.cacheBytes, 94'000);
  EXPECT_LE(small.listBytes, 64'000);
  EXPECT_LE(small.indexBytes + small.listBytes + small.cacheBytes, 319'968);
}

// A rebuilt index is gathered into a block this large, so sizing the
// memory afterwards must never ask for more.
TEST(MemoryBudget, NoBudgetGivesAnIndexMorePositionsThanTheLargestCapacity) {
  for (const std::int64_t largest : {8'000, 12'000, 22'000, 24'000, 40'000, 100'000, 319'968})
    for (const std::int64_t entries : {0, 1, 100, 1'000, 10'000, 30'000})
      for (const std::int64_t listUsed : {0, 256, 3'000}) {
        const MemoryBudget budget = computeMemoryBudget(largest, entries, listUsed);
        if (budget.shortage != BudgetShortage::None) continue;
        EXPECT_LE(budget.indexCapacity(), largestIndexCapacity(static_cast<std::size_t>(entries)))
            << largest << " " << entries << " " << listUsed;
      }
}

struct FitCase {
  std::int64_t largest, entries, listUsed;
};

// The last index entry and the last memorized list byte a budget is made
// for: the default machine's block holds 35,029 entries beside a new list
// and a list of 517 bytes beside 35,000 entries; one more of either is too
// much. A block of 4,000 bytes holds not even an empty index.
TEST(MemoryBudget, ABudgetFitsUpToTheLastEntryAndTheLastListByte) {
  for (const FitCase& c : {FitCase{319'968, 35'029, 256}, FitCase{319'968, 35'000, 517}, FitCase{29'968, 1'000, 16'517},
                           FitCase{4'968, 29, 256}}) {
    EXPECT_TRUE(budgetFits(c.largest, c.entries, c.listUsed)) << c.largest << " " << c.entries;
    EXPECT_FALSE(budgetFits(c.largest, c.entries + 1, c.listUsed)) << c.largest << " " << c.entries;
    EXPECT_FALSE(budgetFits(c.largest, c.entries, c.listUsed + 1)) << c.largest << " " << c.entries;
  }
  EXPECT_FALSE(budgetFits(4'000, 0, 0));
}

// A change checks only the size it grows the account to: whatever the block,
// more entries or a longer list never fit where fewer or a shorter one do not.
TEST(MemoryBudget, MoreEntriesOrALongerListNeverFitWhereLessDoesNot) {
  for (const std::int64_t largest : {4'968, 9'968, 29'968, 101'968, 319'968})
    for (std::int64_t entries = 0; entries <= 36'000; entries += 97)
      for (std::int64_t listUsed = 256; listUsed <= 30'000; listUsed += 89) {
        if (budgetFits(largest, entries, listUsed)) continue;
        EXPECT_FALSE(budgetFits(largest, entries + 1, listUsed)) << largest << " " << entries << " " << listUsed;
        EXPECT_FALSE(budgetFits(largest, entries, listUsed + 1)) << largest << " " << entries << " " << listUsed;
      }
}

struct RebuildCase {
  int freeMemoryKb;
  std::uint32_t records;
};

// A rebuild holds an index of N + 2 entries of 9 bytes and a table of N + 2
// entries of 4 bytes.
TEST(MemoryBudget, ARebuildHoldsThirteenBytesForEachOfTwoMoreThanItsRecords) {
  for (const RebuildCase& c :
       {RebuildCase{320, 25'204}, RebuildCase{100, 7'874}, RebuildCase{10, 785}, RebuildCase{1, 76}}) {
    EXPECT_EQ(rebuildRecordLimit(c.freeMemoryKb), c.records) << c.freeMemoryKb;
    EXPECT_LE(13 * (std::int64_t{c.records} + 2), c.freeMemoryKb * 1024);
    EXPECT_GT(13 * (std::int64_t{c.records} + 3), c.freeMemoryKb * 1024) << "one record more does not fit";
  }
}

TEST(MemoryBudget, ShortagesOfTheAccountAndOfTheMemorizedList) {
  EXPECT_EQ(computeMemoryBudget(319'968, 35'200, 256).shortage, BudgetShortage::Account);
  EXPECT_EQ(computeMemoryBudget(10'000, 100, 5'000).shortage, BudgetShortage::MemorizedList);
  EXPECT_EQ(computeMemoryBudget(4'000, 0, 0).shortage, BudgetShortage::Account);
}

}  // namespace
}  // namespace kestril::test
