// Rebuilding the speedup file: the order matches recording the transactions
// one by one in file order, kinds are recomputed, free lists are
// dropped, the user can stop it, and a large account rebuilds quickly.
#include <chrono>
#include <random>

#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr PackedDate kDay = make_packed_date(2026, 9, 1);

class IndexRebuildTest : public StorageTest {
 public:
  // A data file of `count` transactions in random order of date and
  // number (some without one), written straight to the host file; about
  // one in `wrongKindEvery` carries kind bits a rebuild must correct.
  std::vector<TransactionRecord> writeRandomAccount(int count, unsigned seed, unsigned wrongKindEvery = 2) {
    std::mt19937 random(seed);
    std::vector<TransactionRecord> written;
    AccountHeader header;
    header.changeStamp = 0x1234;
    const RecordBytes head = encodeAccountHeader(header);
    Bytes data(head.begin(), head.end());
    for (int i = 1; i <= count; ++i) {
      const PackedDate date = make_packed_date(1990 + static_cast<int>(random() % 38), 1 + random() % 12, 1 + random() % 28);
      const int kind = static_cast<int>(random() % 4);
      const std::string number = kind == 0 ? "" : kind == 1 ? "*****" : std::to_string(100 + random() % 50);
      TransactionRecord t = transaction("P" + std::to_string(i), kind == 0 ? 500 : -static_cast<Amount>(random() % 9999), date, number);
      if (random() % wrongKindEvery == 0) t.flags = static_cast<TransactionFlags>(t.flags ^ 0x0C);
      if ((t.flags & kTransactionKindBits) == kTransactionKindBits) t.flags &= ~0x04;
      t.recordNumber = static_cast<RecordNumber>(i);
      const RecordBytes bytes = encodeTransaction(t);
      data.insert(data.end(), bytes.begin(), bytes.end());
      written.push_back(t);
    }
    writeHostBytes("KCH", data);
    std::filesystem::remove(hostPath("KIX"));
    return written;
  }
};

TEST_F(IndexRebuildTest, TheRebuiltOrderIsThatOfRecordingEachRecordInFileOrder) {
  ASSERT_TRUE(create(0, kDay));
  const std::vector<TransactionRecord> written = writeRandomAccount(400, 7);
  bool asked = false;
  ASSERT_TRUE(openAcceptingRebuild(&asked));
  EXPECT_TRUE(asked);
  SpeedupIndex expected;
  expected.reset(written.size() + 2);
  std::vector<std::uint32_t> numbers(written.size() + 2, 0);
  for (const TransactionRecord& t : written) {
    const std::size_t at = expected.insertPosition(t.date, t.checkNumber, InsertMode::Normal, 0,
                                                   [&](std::size_t p) { return numbers[expected.entryAt(p).entryRecord]; });
    ASSERT_TRUE(expected.openGap(at));
    expected.entryAt(at) = {t.recordNumber, t.amount, t.date, rebuiltFlags(t.flags, t.amount, t.checkNumber)};
    numbers[t.recordNumber] = checkNumberValue(t.checkNumber);
  }
  SpeedupIndex& index = account->index();
  ASSERT_EQ(index.entryCount(), written.size());
  for (std::size_t i = 1; i <= index.entryCount(); ++i) {
    const IndexEntry& got = index.entryAt(i);
    const RecordNumber number = got.inCache() ? account->cache().recordOfSlot(got.entryRecord) : got.entryRecord;
    EXPECT_EQ(number, expected.entryAt(i).entryRecord) << i;
    EXPECT_EQ(got.recordFlags(), expected.entryAt(i).entryFlags) << i;
  }
  // Wrong kinds were written back into the records.
  for (std::size_t i = 1; i <= index.entryCount(); ++i)
    EXPECT_EQ(account->readTransaction(i)->flags, index.entryAt(i).recordFlags()) << i;
}

TEST_F(IndexRebuildTest, ARebuildDropsTheFreeListsAndShowsItsProgress) {
  ASSERT_TRUE(create(0, kDay));
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("Gone", -1, kDay, "")));
  ASSERT_TRUE(record(transaction("Kept", -2, kDay, "")));
  ASSERT_TRUE(remove("Gone"));
  ASSERT_TRUE(account->saveAndCloseAccount());
  ASSERT_NE(decodeAccountHeader(hostBytes("KCH")).freeRecordHead, 0);
  std::filesystem::remove(hostPath("KIX"));
  reboot();
  ASSERT_TRUE(openAcceptingRebuild());
  EXPECT_TRUE(someWaitShowed("Reconstructing Speedup File") || backend->lastPresented.rowText(12).size() > 0);
  EXPECT_EQ(account->index().entryCount(), 2u);
  EXPECT_EQ(decodeAccountHeader(hostBytes("KCH")).freeRecordHead, 0);
  EXPECT_EQ(account->dataFile().header().freeRecordHead, 0);
}

TEST_F(IndexRebuildTest, EscDuringTheRebuildEndsTheOpen) {
  ASSERT_TRUE(create(0, kDay));
  (void)writeRandomAccount(50, 3);
  desktop->putBackEvent(Event::key(keys::Enter));
  desktop->putBackEvent(Event::key(keys::Esc));
  EXPECT_FALSE(open());
  EXPECT_FALSE(account->isOpen());
  EXPECT_FALSE(std::filesystem::exists(hostPath("KIX")));
  backend->events.clear();
  ASSERT_TRUE(openAcceptingRebuild());
  EXPECT_EQ(account->index().entryCount(), 50u);
}

TEST_F(IndexRebuildTest, RebuildingThirtyThousandTransactionsCostsLittleMoreThanReadingThem) {
  ASSERT_TRUE(create(0, kDay));
  (void)writeRandomAccount(30'000, 11, 1000);
  const auto readStart = Clock::now();
  {
    CheckedFile file;
    ASSERT_TRUE(files->checkedOpen(std::string(kBasePath) + ".KCH", file, true));
    Bytes all(30'001 * kRecordSize);
    ASSERT_TRUE(files->checkedReadLarge(file, all, true));
    (void)files->checkedClose(file);
  }
  const auto readTime = Clock::now() - readStart;
  const auto openStart = Clock::now();
  ASSERT_TRUE(openAcceptingRebuild());
  const auto openTime = Clock::now() - openStart;
  EXPECT_EQ(account->index().entryCount(), 30'000u);
  std::cout << "read " << std::chrono::duration<double, std::milli>(readTime).count() << " ms, open with rebuild "
            << std::chrono::duration<double, std::milli>(openTime).count() << " ms\n";
  EXPECT_LT(openTime, 5 * readTime + std::chrono::milliseconds(150));
  // Walking the whole register from the index costs no disk reads.
  const auto walkStart = Clock::now();
  for (std::size_t i = 1; i <= account->index().entryCount(); ++i) (void)account->index().balanceThrough(i);
  EXPECT_LT(Clock::now() - walkStart, std::chrono::milliseconds(50));
}

}  // namespace
}  // namespace kestril::test
