// A full disk, a write-protected disk and a failing write in the middle of
// recording and of closing: the user is told, the change is abandoned, and
// everything recorded before is still there after reopening.
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

constexpr PackedDate kDay = make_packed_date(2026, 5, 10);

class DiskFaultTest : public StorageTest {
 public:
  void SetUp() override {
    ASSERT_TRUE(create(10000, kDay));
    ASSERT_TRUE(open());
    ASSERT_TRUE(record(transaction("Before", -250, kDay, "101")));
    before = readAll();
  }
  // Every box that comes is answered with Esc (OK, or Cancel in a
  // critical-error box).
  void answerEverything() {
    problems.answers.clear();
    problems.messages.clear();
    answer(Answer::Cancel, 20);
  }
  void reopen() {
    problems.answers.clear();
    reboot();
    ASSERT_TRUE(openAcceptingRebuild());
  }
  // Closing with `fault` in force fails with the update message; a fresh
  // machine then rebuilds the index and finds everything.
  void closeUnder(const std::function<void()>& fault) {
    ASSERT_TRUE(record(transaction("Second", -3, kDay, "102")));
    const Model expected = readAll();
    fault();
    answerEverything();
    EXPECT_FALSE(account->saveAndCloseAccount());
    EXPECT_TRUE(someWaitShowed("Kestril couldn't properly update your data disk."));
    reboot();
    bool asked = false;
    ASSERT_TRUE(openAcceptingRebuild(&asked));
    EXPECT_TRUE(asked);
    EXPECT_EQ(readAll(), expected);
  }
  Model before;
};

TEST_F(DiskFaultTest, FullDiskAbandonsARecordingAndKeepsTheFileUsable) {
  faults().freeBytes['C'] = 0;
  answerEverything();
  EXPECT_FALSE(record(transaction("Lost", -1, kDay, "102")));
  EXPECT_TRUE(someWaitShowed("Disk is Full."));
  EXPECT_EQ(readAll(), before);
  faults().freeBytes.erase('C');
  ASSERT_TRUE(record(transaction("Later", -2, kDay, "103")));
  Model expected = readAll();
  ASSERT_TRUE(account->saveAndCloseAccount());
  reopen();
  EXPECT_EQ(readAll(), expected);
  EXPECT_EQ(expected.count("Lost"), 0u);
  EXPECT_EQ(expected.count("Before"), 1u);
}

TEST_F(DiskFaultTest, FullDiskWhileClosingIsReportedAndTheNextOpenRebuilds) {
  closeUnder([this] { faults().freeBytes['C'] = 0; });
}

TEST_F(DiskFaultTest, WriteProtectedDiskAbandonsARecordingAfterCancel) {
  faults().writeProtected['C'] = true;
  answerEverything();
  EXPECT_FALSE(record(transaction("Lost", -1, kDay, "102")));
  EXPECT_TRUE(someWaitShowed("Remove write-protect tab."));
  EXPECT_EQ(readAll(), before);
  faults().writeProtected['C'] = false;
  reopen();
  EXPECT_EQ(readAll(), before);
}

TEST_F(DiskFaultTest, WriteProtectedDiskWhileClosingLosesNothing) {
  closeUnder([this] { faults().writeProtected['C'] = true; });
}

TEST_F(DiskFaultTest, FailedHeaderCommitKeepsTheOldStampAndTheRecordedTransaction) {
  // Four more changes bring the fifth commit; its header write fails.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(record(transaction("T" + std::to_string(i), -1, kDay, "")));
  const ChangeStamp stamp = account->dataFile().header().changeStamp;
  faults().failWriteNumber = 2;  // the record goes through, the header does not
  answerEverything();
  ASSERT_TRUE(record(transaction("Fifth", -5, kDay, "")));
  EXPECT_TRUE(someWaitShowed("Disk problem.  Switch to backup data disk."));
  EXPECT_EQ(account->dataFile().header().changeStamp, stamp);
  EXPECT_EQ(getU32(hostBytes("KCH"), 0), stamp);
  const Model expected = readAll();
  EXPECT_EQ(expected.count("Fifth"), 1u);
  problems.answers.clear();
  ASSERT_TRUE(account->saveAndCloseAccount());
  reopen();
  EXPECT_EQ(readAll(), expected);
}

TEST_F(DiskFaultTest, DeletingOnAWriteProtectedDiskKeepsTheTransaction) {
  faults().writeProtected['C'] = true;
  answerEverything();
  EXPECT_FALSE(remove("Before"));
  EXPECT_EQ(readAll(), before);
  faults().writeProtected['C'] = false;
  problems.answers.clear();
  ASSERT_TRUE(remove("Before"));
  EXPECT_EQ(positionOf("Before"), 0u);
}

}  // namespace
}  // namespace kestril::test
