// Records that do not carry their own number, or carry the cache's busy
// mark in their kind byte, are damage wherever they are read: a current
// index that names one is stale, the rebuild leaves it out, a free list
// does not reuse it, and it stays on disk as it is.
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr PackedDate kDay = make_packed_date(2026, 6, 1);
constexpr RecordNumber kTwo = 3;   // the record of "Two"
constexpr RecordNumber kGone = 5;  // a deleted transaction's record, head of the free list

struct RecordDamage {
  const char* name;
  void (*damage)(std::span<std::uint8_t> record);
};
const RecordDamage kDamages[] = {
    {"own number", [](std::span<std::uint8_t> r) { putU16(r, recordfield::kOwnNumber, 99); }},
    {"busy bit", [](std::span<std::uint8_t> r) { r[recordfield::kKind] |= kBusyKindBit; }},
};

class DamagedRecordTest : public StorageTest {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(createWithThreeTransactions(kDay));
    ASSERT_TRUE(record(transaction("Gone", -5, make_packed_date(2026, 6, 5))));
    ASSERT_TRUE(remove("Gone"));
    saved = readAll();
    ASSERT_TRUE(account->saveAndCloseAccount());
    reboot();
    ASSERT_EQ(getU16(hostBytes("KCH"), headerfield::kFreeRecordHead), kGone);
    for (const char* extension : {"KCH", "KIX", "KML"}) good[extension] = hostBytes(extension);
  }
  // The account as it was closed, with `number` damaged; the bytes of that record.
  Bytes restoreDamaging(RecordNumber number, const RecordDamage& damage) {
    for (const auto& [extension, bytes] : good) writeHostBytes(extension, bytes);
    Bytes data = good["KCH"];
    damage.damage(std::span(data).subspan(number * kRecordSize, kRecordSize));
    writeHostBytes("KCH", data);
    return recordOnDisk(number);
  }
  Bytes recordOnDisk(RecordNumber number) const {
    const Bytes data = hostBytes("KCH");
    return {data.begin() + number * kRecordSize, data.begin() + (number + 1) * kRecordSize};
  }
  Model saved;
  std::map<std::string, Bytes> good;
};

TEST_F(DamagedRecordTest, ADamagedTransactionMakesACurrentIndexStaleAndTheRebuildLeavesItAsItIs) {
  Model withoutTwo = saved;
  withoutTwo.erase("Two");
  for (const RecordDamage& damage : kDamages) {
    const Bytes damaged = restoreDamaging(kTwo, damage);
    ASSERT_TRUE(openAnswering(Answer::Ok)) << damage.name;
    EXPECT_TRUE(someWaitShowed("Missing Speedup File")) << damage.name;
    EXPECT_TRUE(someWaitShowed("[6]")) << damage.name;
    EXPECT_EQ(readAll(), withoutTwo) << damage.name;
    ASSERT_TRUE(account->saveAndCloseAccount()) << damage.name;
    EXPECT_EQ(recordOnDisk(kTwo), damaged) << damage.name;
    reboot();
    ASSERT_TRUE(openAnswering(Answer::Cancel)) << damage.name;
    EXPECT_FALSE(someWaitShowed("Missing Speedup File")) << damage.name;
    EXPECT_EQ(readAll(), withoutTwo) << damage.name;
    account->closeAccountFiles();
  }
}

TEST_F(DamagedRecordTest, ADamagedFreeRecordIsNotReused) {
  for (const RecordDamage& damage : kDamages) {
    const Bytes damaged = restoreDamaging(kGone, damage);
    ASSERT_TRUE(openAnswering(Answer::Cancel)) << damage.name;
    EXPECT_FALSE(someWaitShowed("Missing Speedup File")) << damage.name;
    const TransactionRecord added = transaction("New", -7, kDay);
    ASSERT_TRUE(record(added)) << damage.name;
    EXPECT_EQ(account->dataFile().recordCount(), kGone + 1u) << damage.name;
    EXPECT_EQ(account->dataFile().header().freeRecordHead, 0) << damage.name;
    Model now = saved;
    now["New"] = held(added);
    EXPECT_EQ(readAll(), now) << damage.name;
    ASSERT_TRUE(account->saveAndCloseAccount()) << damage.name;
    EXPECT_EQ(recordOnDisk(kGone), damaged) << damage.name;
    reboot();
  }
}

}  // namespace
}  // namespace kestril::test
