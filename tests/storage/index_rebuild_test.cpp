// Rebuilding the speedup file: the order matches recording the transactions
// one by one in file order, kinds are recomputed, free lists are
// dropped, the user can stop it, and a large account rebuilds whole. How
// fast it rebuilds is storage-bench's to measure.
#include <random>

#include "common/day_number.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr PackedDate kDay = make_packed_date(2026, 9, 1);

// How the dates of a made data file follow each other in file order.
enum class DateOrder {
  Random,
  MostlyInOrder,  // about two a day, one in four entered up to five days late
  Reversed,       // a day earlier each time: every entry but the first is late
};

class IndexRebuildTest : public StorageTest {
 public:
  // A data file of `count` transactions in random order of date and
  // number (some without one), written straight to the host file; about
  // one in `wrongKindEvery` carries kind bits a rebuild must correct. With
  // `days`, all fall on the first days of 2026, many to a day; `order`
  // other than Random overrides both.
  std::vector<TransactionRecord> writeRandomAccount(int count, unsigned seed, unsigned wrongKindEvery = 2, int days = 0,
                                                    DateOrder order = DateOrder::Random) {
    std::mt19937 random(seed);
    std::vector<TransactionRecord> written;
    AccountHeader header;
    header.changeStamp = 0x1234;
    const RecordBytes head = encodeAccountHeader(header);
    Bytes data(head.begin(), head.end());
    const DayNumber firstDay = date_to_day_number(make_packed_date(2020, 1, 1));
    for (int i = 1; i <= count; ++i) {
      PackedDate date =
          days > 0 ? make_packed_date(2026, 1, 1 + random() % days)
                   : make_packed_date(1990 + static_cast<int>(random() % 38), 1 + random() % 12, 1 + random() % 28);
      if (order == DateOrder::MostlyInOrder)
        date = day_number_to_date(static_cast<DayNumber>(firstDay + i / 2 - (random() % 4 == 0 ? random() % 6 : 0)));
      if (order == DateOrder::Reversed) date = day_number_to_date(static_cast<DayNumber>(firstDay + count - i));
      const int kind = static_cast<int>(random() % 4);
      const std::string number = kind == 0 ? "" : kind == 1 ? "*****" : std::to_string(100 + random() % 50);
      TransactionRecord t =
          transaction("P" + std::to_string(i), kind == 0 ? 500 : -static_cast<Amount>(random() % 9999), date, number);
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

struct OrderCase {
  const char* name;
  int count;
  unsigned seed;
  int days;  // 0: spread over many years
  DateOrder order = DateOrder::Random;
};

class RebuildOrderTest : public IndexRebuildTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RebuildOrderTest, TheRebuiltOrderIsThatOfRecordingEachRecordInFileOrder) {
  ASSERT_TRUE(create(0, kDay));
  const std::vector<TransactionRecord> written =
      writeRandomAccount(GetParam().count, GetParam().seed, 2, GetParam().days, GetParam().order);
  bool asked = false;
  ASSERT_TRUE(openAcceptingRebuild(&asked));
  EXPECT_TRUE(asked);
  SpeedupIndex expected;
  expected.reset(written.size() + 2);
  std::vector<std::uint32_t> numbers(written.size() + 2, 0);
  for (const TransactionRecord& t : written) {
    const std::size_t at = expected.insertPosition(
        t.date, t.checkNumber, 0, [&](std::size_t p) { return numbers[expected.entryAt(p).entryRecord]; });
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

INSTANTIATE_TEST_SUITE_P(Accounts, RebuildOrderTest,
                         ::testing::Values(OrderCase{"SpreadOverYears", 400, 7, 0},
                                           OrderCase{"ManyChecksADay", 400, 5, 3}, OrderCase{"AFewADay", 1500, 9, 400},
                                           OrderCase{"MostlyInDateOrder", 1500, 3, 0, DateOrder::MostlyInOrder},
                                           OrderCase{"InReverseDateOrder", 400, 4, 0, DateOrder::Reversed}),
                         [](const auto& info) { return std::string(info.param.name); });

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
  EXPECT_TRUE(someWaitShowed("Reconstructing Speedup File"));
  EXPECT_EQ(account->index().entryCount(), 2u);
  EXPECT_EQ(decodeAccountHeader(hostBytes("KCH")).freeRecordHead, 0);
  EXPECT_EQ(account->dataFile().header().freeRecordHead, 0);
}

TEST_F(IndexRebuildTest, EscDuringTheRebuildEndsTheOpen) {
  ASSERT_TRUE(create(0, kDay));
  (void)writeRandomAccount(50, 3);
  answer(Answer::Ok);  // "Missing Speedup File"
  problems.requestStop();
  EXPECT_FALSE(open());
  EXPECT_FALSE(account->isOpen());
  EXPECT_FALSE(std::filesystem::exists(hostPath("KIX")));
  problems.answers.clear();
  ASSERT_TRUE(openAcceptingRebuild());
  EXPECT_EQ(account->index().entryCount(), 50u);
}

TEST_F(IndexRebuildTest, ThirtyThousandTransactionsRebuildInDateOrderWithTheirBalance) {
  ASSERT_TRUE(create(0, kDay));
  const std::vector<TransactionRecord> written = writeRandomAccount(30'000, 11, 1000);
  ASSERT_TRUE(openAcceptingRebuild());
  const SpeedupIndex& index = account->index();
  ASSERT_EQ(index.entryCount(), 30'000u);
  WideAmount total;
  for (const TransactionRecord& t : written) total += t.amount;
  EXPECT_EQ(index.accountBalance(), total);
  for (std::size_t i = 2; i <= index.entryCount(); ++i)
    ASSERT_LE(index.entryAt(i - 1).entryDate, index.entryAt(i).entryDate) << i;
}

}  // namespace
}  // namespace kestril::test
