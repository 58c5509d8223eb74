// The account data file's free lists, split chains, header commits and
// data-disk check.
#include "common/padding.h"
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

// Records and deletes transactions in a new account and checks where their records land in the
// data file. The fixture creates the account but leaves it closed; each account test opens it
// itself, since some need the options for a removable disk. Placement is checked through record
// numbers and recordCount(), layout and commits through the bytes of KCH, often read while the
// account is open. The stamp in the first four bytes of the header tells whether the header was
// committed: a commit changes it.
constexpr PackedDate kDay = make_packed_date(2026, 7, 1);
using Bytes = std::vector<std::uint8_t>;

class DataFileTest : public StorageTest {
 public:
  void SetUp() override { ASSERT_TRUE(create(0, kDay)); }
  // Goes from payee to position to record. 0 means that nothing was read; no transaction has that
  // number, because record 0 is the header.
  RecordNumber recordOf(const std::string& payee) {
    const auto t = account->readTransaction(positionOf(payee));
    return t ? t->recordNumber : 0;
  }
  // The result is a view into `file`, which must outlive it: a temporary from hostBytes() would
  // leave it dangling. `number` must lie within the file, as subspan() does not check.
  std::span<const std::uint8_t> recordBytes(const Bytes& file, RecordNumber number) {
    return std::span(file).subspan(number * kRecordSize, kRecordSize);
  }
  // Line i carries the number i and the amount -i, so a lost, doubled or swapped line shows in a
  // comparison. The sum need not match the transaction: lines(4) makes -10 and is recorded below
  // with an amount of -3.
  std::vector<SplitLine> lines(int count) {
    std::vector<SplitLine> result;
    for (int i = 1; i <= count; ++i)
      result.push_back({static_cast<std::uint8_t>(i), -i, blank_padded("@L" + std::to_string(i), 31)});
    return result;
  }
};

TEST_F(DataFileTest, ADeletedTransactionsRecordIsReusedByTheNextTransactionNotByAnAddressBlock) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("A", -1, kDay, "")));
  ASSERT_TRUE(record(transaction("B", -2, kDay, "")));
  const RecordNumber freed = recordOf("A");
  ASSERT_TRUE(remove("A"));
  EXPECT_EQ(account->dataFile().header().freeRecordHead, freed);
  const std::uint32_t records = account->dataFile().recordCount();
  ASSERT_TRUE(record(transaction("Print", -3, kDay, "*****"), {},
                     AddressBlock{.message = "m", .lines = {"1", "2", "3", "4", "5"}}));
  const auto printed = account->readTransaction(positionOf("Print"));
  EXPECT_EQ(printed->recordNumber, freed);
  // An address block takes two records in a row, so the single freed one is no use to it. With N
  // records before, it gets N + 1 and N + 2, and C, finding the free list empty, gets N + 3.
  EXPECT_EQ(printed->addressRecord, records + 1);
  ASSERT_TRUE(record(transaction("C", -4, kDay, "")));
  EXPECT_EQ(recordOf("C"), records + 3);
}

TEST_F(DataFileTest, FreedSplitRecordsAndPairsAreReused) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("Split", -6, kDay, ""), lines(3)));
  ASSERT_TRUE(record(transaction("Print", -3, kDay, "*****"), {},
                     AddressBlock{.message = "m", .lines = {"1", "2", "3", "4", "5"}}));
  const auto print = account->readTransaction(positionOf("Print"));
  const RecordNumber pair = print->addressRecord;
  ASSERT_TRUE(remove("Split"));
  ASSERT_TRUE(remove("Print"));
  const std::uint32_t records = account->dataFile().recordCount();
  ASSERT_TRUE(record(transaction("Again", -3, kDay, "*****"), lines(4),
                     AddressBlock{.message = "n", .lines = {"6", "7", "8", "9", "0"}}));
  // The two deletions free four single records, two of them transactions and two the chain of
  // Split, and one pair. Again needs three singles, one for itself and two for its four lines, and
  // the pair, so nothing is appended.
  EXPECT_EQ(account->dataFile().recordCount(), records);
  EXPECT_EQ(account->readTransaction(positionOf("Again"))->addressRecord, pair);
  EXPECT_EQ(readAll()["Again"].splits, lines(4));
}

TEST_F(DataFileTest, ThreeSplitLinesTakeTwoRecordsInChainOrder) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("Split", -6, kDay, ""), lines(3)));
  const auto t = account->readTransaction(positionOf("Split"));
  EXPECT_EQ(t->splitCount, 3);
  EXPECT_EQ(t->flags & kSplitFlag, kSplitFlag);
  const Bytes file = hostBytes("KCH");
  const SplitDetailRecord first = decodeSplitDetail(recordBytes(file, t->firstSplitRecord));
  EXPECT_EQ(first.first, lines(3)[0]);
  EXPECT_EQ(first.second, lines(3)[1]);
  ASSERT_NE(first.nextRecord, 0);
  const auto last = recordBytes(file, first.nextRecord);
  const SplitDetailRecord second = decodeSplitDetail(last);
  EXPECT_EQ(second.first, lines(3)[2]);
  EXPECT_EQ(second.nextRecord, 0);
  // An odd count leaves the second half of the last record unused, and its first byte must be
  // zero.
  EXPECT_EQ(last[splitfield::kSecondLine], 0);
  // Filled from the last lines backwards: the record holding line 3 was written first.
  EXPECT_LT(first.nextRecord, t->firstSplitRecord);
  EXPECT_EQ(account->readSplitLines(t->firstSplitRecord, 3), lines(3));
}

TEST_F(DataFileTest, EverySplitLineCountReadsBackInOrder) {
  ASSERT_TRUE(open());
  // Covers chains of one to eight records, with the last one full or half full.
  for (int count = 1; count <= 16; ++count)
    ASSERT_TRUE(record(transaction("S" + std::to_string(count), -count, kDay, ""), lines(count)));
  ASSERT_TRUE(account->saveAndCloseAccount());
  // After the reboot the lines have to come from the files.
  reboot();
  ASSERT_TRUE(open());
  Model model = readAll();
  for (int count = 1; count <= 16; ++count) EXPECT_EQ(model["S" + std::to_string(count)].splits, lines(count));
}

TEST_F(DataFileTest, OnFixedDisksTheHeaderIsCommittedAtEveryFifthChange) {
  ASSERT_TRUE(open());
  std::vector<ChangeStamp> stamps;
  for (int i = 0; i < 11; ++i) {
    ASSERT_TRUE(record(transaction("T" + std::to_string(i), -1, kDay, "")));
    // stamps[i] is the stamp on disk after change i + 1, so the fifth change is stamps[4] and the
    // tenth stamps[9]. Eleven changes take in both commits and one change after the second.
    stamps.push_back(getU32(hostBytes("KCH"), 0));
  }
  // The first change renews the stamp before its write; then every fifth.
  for (int i : {1, 2, 3}) EXPECT_EQ(stamps[i], stamps[0]) << i;
  EXPECT_NE(stamps[4], stamps[3]);
  for (int i : {5, 6, 7, 8}) EXPECT_EQ(stamps[i], stamps[4]) << i;
  EXPECT_NE(stamps[9], stamps[8]);
  EXPECT_EQ(stamps[10], stamps[9]);
  EXPECT_EQ(stamps.back(), account->dataFile().header().changeStamp);
}

TEST_F(DataFileTest, InRemovableModeEveryChangeCommitsAndTheFileIsClosedBetween) {
  AccountOptions removable;
  removable.removableDataDisk = true;
  ASSERT_TRUE(open(removable));
  EXPECT_FALSE(account->dataFile().isFileOpen());
  ChangeStamp last = getU32(hostBytes("KCH"), 0);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(record(transaction("T" + std::to_string(i), -1, kDay, "")));
    const ChangeStamp now = getU32(hostBytes("KCH"), 0);
    // Compared with the change just before, not with the start, so every single change must have
    // renewed the stamp.
    EXPECT_NE(now, last) << i;
    EXPECT_FALSE(account->dataFile().isFileOpen());
    last = now;
  }
}

TEST_F(DataFileTest, SuspendedCommitsWaitUntilResumed) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(record(transaction("First", -1, kDay, "")));
  const ChangeStamp stamp = getU32(hostBytes("KCH"), 0);
  static bool headerCommitsOn = true;  // outlives the account
  // The data file goes on looking at this variable: the test switches commits off and on just by
  // assigning to it.
  account->dataFile().useCommitSwitch(headerCommitsOn);
  headerCommitsOn = false;
  // First was change 1, so these are changes 2 to 7 and pass the fifth, which would otherwise
  // renew the stamp.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(record(transaction("T" + std::to_string(i), -1, kDay, "")));
  EXPECT_EQ(getU32(hostBytes("KCH"), 0), stamp);
  headerCommitsOn = true;
  // Five changes in a row include a fifth one wherever the count stands, so a commit must fall
  // among them.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(record(transaction("U" + std::to_string(i), -1, kDay, "")));
  EXPECT_NE(getU32(hostBytes("KCH"), 0), stamp);
}

TEST_F(DataFileTest, AnotherDiskInTheDriveAsksForTheCurrentDataDisk) {
  AccountOptions removable;
  removable.removableDataDisk = true;
  ASSERT_TRUE(open(removable));
  const Bytes current = hostBytes("KCH");
  Bytes other = current;
  // Byte 0 is part of the stamp. A different stamp is enough for the file to pass as another disk,
  // even though the rest is the same.
  other[0] ^= 0xFF;
  writeHostBytes("KCH", other);
  // Cancel: the change fails and nothing is written.
  answer(Answer::Cancel);
  EXPECT_FALSE(record(transaction("Refused", -1, kDay, "")));
  EXPECT_TRUE(someWaitShowed("Please insert your current Data Disk."));
  EXPECT_EQ(hostBytes("KCH"), other);
  // The right disk comes back before OK.
  problems.answers.clear();
  writeHostBytes("KCH", current);
  ASSERT_TRUE(record(transaction("Taken", -1, kDay, "")));
  EXPECT_NE(positionOf("Taken"), 0u);
  // The cancelled change is gone for good; it is not recorded along with the next one.
  EXPECT_EQ(positionOf("Refused"), 0u);
}

TEST_F(DataFileTest, CompanionPathsReplaceTheLastTwoCharacters) {
  ASSERT_TRUE(open());
  EXPECT_EQ(account->dataFile().path(), std::string(kBasePath) + ".KCH");
  // The CH of .KCH gives way to the argument as it is passed, case included: "ix" makes .Kix.
  EXPECT_EQ(account->dataFile().companionPath("ix"), std::string(kBasePath) + ".Kix");
  EXPECT_EQ(account->dataFile().companionPath("ml"), std::string(kBasePath) + ".Kml");
}

TEST(RemovableDrive, FloppyDrivesAreTheFirstOnesAndBOnAOneFloppyMachine) {
  // The second argument is the number of floppy drives. With two, A and B are removable and C is
  // not; with one, B still is; with none, not even A is.
  EXPECT_TRUE(isRemovableDataDrive('A', 2));
  EXPECT_TRUE(isRemovableDataDrive('B', 2));
  EXPECT_FALSE(isRemovableDataDrive('C', 2));
  EXPECT_TRUE(isRemovableDataDrive('B', 1));
  EXPECT_FALSE(isRemovableDataDrive('A', 0));
}

}  // namespace
}  // namespace kestril::test
