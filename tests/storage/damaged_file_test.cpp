// Damaged account files get their messages and never a crash: a short or
// foreign data file, bad free lists, broken split chains and speedup files
// that do not fit the data file.
#include "common/padding.h"
#include "storage/problem_report.h"
#include "storage/recovery.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

// Damages the files of a closed account and checks what the next open or read makes of them. The
// fixture builds a sound account, keeps its contents in `saved` and closes it, so a test starts
// from good files on disk. It then takes the bytes of KCH (the data) or KIX (the speedup index),
// changes them, writes them back and opens with an answer queued for the box. Some damage is met
// at the open, the rest only when a record or a split chain is read later.
constexpr PackedDate kDay = make_packed_date(2026, 6, 1);
using Bytes = std::vector<std::uint8_t>;

class DamagedFileTest : public StorageTest {
 public:
  // An account with three transactions, closed.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(createWithThreeTransactions(kDay));
    // Read before the close, so `saved` is what the sound account held; tests compare readAll()
    // with it after a repair.
    saved = readAll();
    ASSERT_TRUE(account->saveAndCloseAccount());
    reboot();
  }
  Model saved;
};

TEST_F(DamagedFileTest, ShortOrForeignDataFilesAreNoAccount) {
  const Bytes good = hostBytes("KCH");
  Bytes foreign = good;
  foreign[6] = 0x00;
  // The first 50 bytes alone, a file of full length with one header byte changed, and an empty
  // file. Their sizes differ, so bad.size() names the failing case.
  for (const Bytes& bad : {Bytes(good.begin(), good.begin() + 50), foreign, Bytes{}}) {
    writeHostBytes("KCH", bad);
    EXPECT_FALSE(openAnswering(Answer::Ok));
    EXPECT_TRUE(someWaitShowed("Not a valid Kestril account.")) << bad.size();
    EXPECT_FALSE(account->isOpen());
  }
}

TEST_F(DamagedFileTest, APartialRecordAtTheEndIsIgnored) {
  Bytes data = hostBytes("KCH");
  // The count takes in whole records after the header. Forty bytes more do not make one, so it
  // stays at 4 and the index still fits.
  data.resize(data.size() + 40, 0x55);
  writeHostBytes("KCH", data);
  ASSERT_TRUE(openAnswering(Answer::Ok));
  EXPECT_EQ(account->dataFile().recordCount(), 4u);
  EXPECT_EQ(readAll(), saved);
}

TEST_F(DamagedFileTest, AHeaderOnlyFileHoldsNoRecordsAndItsIndexIsRebuilt) {
  Bytes data = hostBytes("KCH");
  // Leaves record 0, the header, while KIX still lists the old transactions.
  data.resize(kRecordSize);
  writeHostBytes("KCH", data);
  ASSERT_TRUE(openAnswering(Answer::Ok));
  EXPECT_TRUE(someWaitShowed("[5]"));
  EXPECT_EQ(account->dataFile().recordCount(), 0u);
  EXPECT_EQ(account->index().entryCount(), 0u);
}

TEST_F(DamagedFileTest, FreeListHeadsThatLeadNowhereAreDroppedAndRecordsAppended) {
  // Record 1 exists but is in use; record 200 lies beyond the end of the file. The second pass
  // works on the file the first one saved, so `records` is read anew each time.
  for (const RecordNumber head : {RecordNumber{1}, RecordNumber{200}}) {
    Bytes data = hostBytes("KCH");
    putU16(data, headerfield::kFreeRecordHead, head);
    putU16(data, headerfield::kFreePairHead, head);
    writeHostBytes("KCH", data);
    ASSERT_TRUE(openAnswering(Answer::Ok));
    const std::uint32_t records = account->dataFile().recordCount();
    ASSERT_TRUE(record(transaction("New" + std::to_string(head), -5, kDay, "")));
    ASSERT_TRUE(record(transaction("Check" + std::to_string(head), -5, kDay, "*****"), {},
                       AddressBlock{.message = "m", .lines = {"a", "b", "c", "d", "e"}}));
    // One record for New, one for Check and two for its address block, all appended: in the first
    // pass 4 becomes 8. Taking the head at its word would have reused record 1, which holds data.
    EXPECT_EQ(account->dataFile().recordCount(), records + 4);
    EXPECT_EQ(account->dataFile().header().freeRecordHead, 0);
    // A pair head beyond N is kept: it is checked again once N reaches it.
    EXPECT_EQ(account->dataFile().header().freePairHead, head == 1 ? 0 : head);
    Model now = readAll();
    // Compared payee by payee, because the model now holds the New and Check transactions as well.
    for (const auto& [payee, held] : saved) EXPECT_EQ(now[payee], held) << payee;
    ASSERT_TRUE(account->saveAndCloseAccount());
    reboot();
  }
}

class SplitChainDamage : public DamagedFileTest {
 public:
  void SetUp() override {
    DamagedFileTest::SetUp();
    ASSERT_TRUE(openAnswering(Answer::Ok));
    const std::vector<SplitLine> lines = {
        {0, -1, blank_padded("@A", 31)}, {0, -2, blank_padded("@B", 31)}, {0, -3, blank_padded("@C", 31)}};
    // Three lines take two chained records; `first` is the head of the chain and holds the first
    // two lines.
    ASSERT_TRUE(record(transaction("Split", -6, kDay, ""), lines));
    const auto t = account->readTransaction(positionOf("Split"));
    first = t->firstSplitRecord;
    ASSERT_TRUE(account->saveAndCloseAccount());
    reboot();
  }
  // Writes `value` and a zero after it. For a link that makes a 16-bit record number, low byte
  // first, so it reaches up to 255; for the kind byte, the byte behind it is cleared too.
  void damageFirstChainRecord(std::size_t offset, std::uint8_t value) {
    Bytes data = hostBytes("KCH");
    data[first * kRecordSize + offset] = value;
    data[first * kRecordSize + offset + 1] = 0;
    writeHostBytes("KCH", data);
  }
  RecordNumber first = 0;
};

TEST_F(SplitChainDamage, AChainEndingEarlyIs400AndARecordOfAnotherKindOrDamaged502) {
  // A chain that does not yield the lines asked for is 400; a record that is not a sound split
  // record is 502. Three lines are wanted here, so a next link of 0 ends the chain one line short.
  const struct {
    std::size_t offset;
    std::uint8_t value;
    int warning;
  } cases[] = {{splitfield::kNextRecord, 0, 400},
               {recordfield::kKind, static_cast<std::uint8_t>(RecordKind::AddressBlock), 502},
               {recordfield::kOwnNumber, 0, 502},
               {recordfield::kKind, static_cast<std::uint8_t>(RecordKind::SplitDetail) | kBusyKindBit, 502},
               // A link back to the record itself: the chain would go round.
               {splitfield::kNextRecord, static_cast<std::uint8_t>(first), 400}};
  const Bytes good = hostBytes("KCH");
  for (const auto& c : cases) {
    // The good bytes go back first: damageFirstChainRecord() starts from the file on disk, and the
    // damages would otherwise pile up.
    writeHostBytes("KCH", good);
    damageFirstChainRecord(c.offset, c.value);
    ASSERT_TRUE(openAnswering(Answer::Ok));
    const auto t = account->readTransaction(positionOf("Split"));
    // Drops what the open may have shown, so the number checked below comes from readSplitLines().
    problems.messages.clear();
    answer(Answer::Ok);
    EXPECT_FALSE(account->readSplitLines(t->firstSplitRecord, t->splitCount).has_value()) << c.warning;
    EXPECT_TRUE(someWaitShowed(internalErrorText(kGeneralRoutine, c.warning))) << c.warning;
    account->closeAccountFiles();
  }
}

// A line count beyond the sixteen lines of a split, whatever the chain.
TEST_F(SplitChainDamage, ACountBeyondSixteenLinesIs400) {
  ASSERT_TRUE(openAnswering(Answer::Ok));
  const auto t = account->readTransaction(positionOf("Split"));
  problems.messages.clear();
  answer(Answer::Ok);
  EXPECT_FALSE(account->readSplitLines(t->firstSplitRecord, 17).has_value());
  EXPECT_TRUE(someWaitShowed(internalErrorText(kGeneralRoutine, 400)));
  // The chain itself is sound: after the refusal the true count still reads.
  EXPECT_EQ(account->readSplitLines(t->firstSplitRecord, 3)->size(), 3u);
  account->closeAccountFiles();
}

struct IndexDamage {
  const char* name;
  // Not a plain function pointer, because several cases capture the entry offsets.
  std::function<void(Bytes&)> damage;
  const char* status;  // the digit the box shows
};

TEST_F(DamagedFileTest, DamagedSpeedupFilesAreRebuiltAfterTheBoxShowsWhy) {
  const Bytes good = hostBytes("KIX");
  // Entries are 9 bytes and the header takes as much, so entry n starts at 9 * n. Within an entry
  // the cases change the record number at 0, the amount at 2, the date at 6 and the status byte at
  // 8.
  const std::size_t e1 = 9, e2 = 18;
  const IndexDamage cases[] = {
      {"stamp differs", [](Bytes& b) { b[0] ^= 1; }, "[7]"},
      {"filler before live", [&](Bytes& b) { b[e1 + 8] |= kFillerBit; }, "[2]"},
      {"dates out of order", [&](Bytes& b) { putU16(b, e2 + 6, 0x0021); }, "[3]"},
      {"cleared status 3", [&](Bytes& b) { b[e2 + 8] |= 0x03; }, "[4]"},
      {"kind 0x0C", [&](Bytes& b) { b[e2 + 8] |= 0x0C; }, "[4]"},
      {"entry names another record",
       [&](Bytes& b) {
         // Entries 2 and 3 swap their records (e2 + 9 is entry 3). Count and date order still
         // hold, so it takes a comparison with the records to find this.
         putU16(b, e2, 3);
         putU16(b, e2 + 9, 2);
       },
       "[6]"},
      {"amount differs", [&](Bytes& b) { b[e2 + 2] ^= 0x10; }, "[6]"},
      {"record missing", [&](Bytes& b) { b.resize(b.size() - 9); }, "[5]"},
      {"header cut short", [](Bytes& b) { b.resize(5); }, "[9]"},
      {"more entries than records", [](Bytes& b) { b.resize(b.size() + 9 * 40'000, 0x41); }, "[5]"},
  };
  for (const IndexDamage& c : cases) {
    // Each case damages a fresh copy of the good index; the data file is carried over from case to
    // case.
    Bytes bad = good;
    c.damage(bad);
    writeHostBytes("KIX", bad);
    ASSERT_TRUE(openAnswering(Answer::Ok)) << c.name;
    EXPECT_TRUE(someWaitShowed("Missing Speedup File")) << c.name;
    EXPECT_TRUE(someWaitShowed(c.status)) << c.name;
    EXPECT_EQ(readAll(), saved) << c.name;
    account->closeAccountFiles();
    writeHostBytes("KIX", good);
  }
}

TEST_F(DamagedFileTest, AMissingSpeedupFileShows8AndCancelLeavesTheAccountClosed) {
  std::filesystem::remove(hostPath("KIX"));
  EXPECT_FALSE(openAnswering(Answer::Cancel));
  EXPECT_TRUE(someWaitShowed("[8]"));
  EXPECT_FALSE(account->isOpen());
  // Cancel made no index, so this open starts without one again, and OK lets it be rebuilt.
  ASSERT_TRUE(openAnswering(Answer::Ok));
  EXPECT_EQ(readAll(), saved);
}

TEST_F(DamagedFileTest, ADataStampWithBit31IsRebuiltSilentlyWithAFreshStamp) {
  Bytes data = hostBytes("KCH");
  // The stamp is the first four bytes, low byte first, so 0x80 in byte 3 is bit 31.
  data[3] |= 0x80;
  writeHostBytes("KCH", data);
  // Cancel is queued on purpose: if the box came, the open would fail, as it does for a missing
  // speedup file.
  ASSERT_TRUE(openAnswering(Answer::Cancel));
  EXPECT_FALSE(someWaitShowed("Missing Speedup File"));
  EXPECT_EQ(readAll(), saved);
  EXPECT_EQ(account->dataFile().header().changeStamp & kRebuildStampBit, 0u);
  // Read from disk before any close, so the open itself must have written the new index.
  EXPECT_EQ(getU32(hostBytes("KIX"), 0), account->dataFile().header().changeStamp);
}

TEST_F(DamagedFileTest, AShrunkIndexKeepsItsFileLengthWithFillerAndLoads) {
  ASSERT_TRUE(openAnswering(Answer::Ok));
  ASSERT_TRUE(record(transaction("Extra", -1, kDay, "")));
  ASSERT_TRUE(account->saveAndCloseAccount());
  const std::size_t length = hostBytes("KIX").size();
  reboot();
  ASSERT_TRUE(openAnswering(Answer::Ok));
  ASSERT_TRUE(remove("Extra"));
  ASSERT_TRUE(account->saveAndCloseAccount());
  const Bytes index = hostBytes("KIX");
  ASSERT_EQ(index.size(), length);
  // Five entries were saved before and four are live now. The last byte of the file is the status
  // byte of entry 5, which has become filler; filler is accepted behind the live entries, not
  // before them.
  EXPECT_EQ(index.back() & kFillerBit, kFillerBit);
  reboot();
  ASSERT_TRUE(openAnswering(Answer::Cancel));
  EXPECT_FALSE(someWaitShowed("Missing Speedup File"));
  EXPECT_EQ(account->index().entryCount(), 4u);
  EXPECT_EQ(readAll(), saved);
}

TEST_F(DamagedFileTest, ARecordThatDisagreesWithItsEntryOutsideThePreloadIsIndexNeedsRebuilding) {
  ASSERT_TRUE(openAnswering(Answer::Ok));
  for (int i = 0; i < 60; ++i) ASSERT_TRUE(record(transaction("Bulk" + std::to_string(i), -1, kDay, "")));
  ASSERT_TRUE(account->saveAndCloseAccount());
  reboot();
  // The fixture fills records 1 to 4 and Bulk0 takes 5, so record 30 is Bulk25. One changed bit in
  // its amount makes it disagree with its index entry.
  const RecordNumber damaged = 30;
  Bytes data = hostBytes("KCH");
  data[damaged * kRecordSize + transactionfield::kAmount] ^= 0x01;
  writeHostBytes("KCH", data);
  AccountOptions small;
  small.freeMemoryKb = 10;
  ASSERT_TRUE(account->openAccount(kBasePath, small));
  // With 64 transactions and fewer than 40 slots, some records must stay outside the cache.
  ASSERT_LT(account->cache().slotCount(), 40u);
  std::size_t position = 0;
  // Positions start at 1, so 0 stands for not found. If record 30 were in the cache after all, the
  // assertion below would stop the test, since the read would then not go through the check meant
  // here.
  for (std::size_t i = 1; i <= account->index().entryCount(); ++i)
    if (!account->index().entryAt(i).inCache() && account->index().entryAt(i).entryRecord == damaged) position = i;
  ASSERT_NE(position, 0u);
  answer(Answer::Ok);
  // Met this late, the mismatch brings no rebuild: the box is shown and the read ends in a
  // FatalError.
  EXPECT_THROW((void)account->readTransaction(position), FatalError);
  EXPECT_TRUE(someWaitShowed("Index needs rebuilding."));
}

}  // namespace
}  // namespace kestril::test
