// The checked operations on a healthy disk: what they move, and how they
// fail without any critical error.
#include <numeric>

#include "shell/framework/fatal_error.h"
#include "shell/framework/internal_error.h"
#include "tests/shell/checked_file_fixture.h"

namespace kestril::test {
namespace {

// Runs the checked file calls against a simulated DOS machine, with backend feeding queued keys
// and recording the screen at each wait. A CheckedFile starts without a handle, gets one from a
// create or open, passes it through reads, writes and seeks, and loses it on close. Ordinary
// failures come back as false with no box. Critical and fatal errors wait for a key, so a test
// that expects a box must queue its answer before making the call.
TEST_F(CheckedFileTest, WrittenBytesReadBackAfterSeek) {
  CheckedFile file;
  ASSERT_TRUE(files->checkedCreate("C:\\KESTRIL\\DATA.TXT", file, true));
  EXPECT_EQ(file.drive, 3);
  const auto data = bytes("checkbook");
  ASSERT_TRUE(files->checkedWrite(file, data, true));
  // Starts at 99 so that the 5 checked below can only have been stored by the seek.
  std::uint32_t position = 99;
  ASSERT_TRUE(files->checkedSeek(file, 5, SeekOrigin::Start, true, &position));
  EXPECT_EQ(position, 5u);
  // Offset 5 is the b of "checkbook", and offsets 5 to 8 are the rest of the file, so this read
  // stops exactly at the end without running past it.
  std::vector<std::uint8_t> back(4);
  ASSERT_TRUE(files->checkedRead(file, back, true));
  EXPECT_EQ(std::string(back.begin(), back.end()), "book");
  EXPECT_TRUE(files->checkedClose(file));
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(hostFile("C:\\KESTRIL\\DATA.TXT"), "checkbook");
}

TEST_F(CheckedFileTest, ReadingPastTheEndFails) {
  writeFile(machine->dos().hostPath("C:\\KESTRIL\\SHORT.DAT"), "abc");
  CheckedFile file;
  ASSERT_TRUE(files->checkedOpen("c:\\kestril\\short.dat", file, true));
  // Asks for 10 bytes where the file holds 3: a short read counts as failure, yet shows no box.
  std::vector<std::uint8_t> buffer(10);
  EXPECT_FALSE(files->checkedRead(file, buffer, true));
  std::vector<std::uint8_t> none;
  EXPECT_TRUE(files->checkedRead(file, none, true));  // a count of 0 succeeds at once
  EXPECT_TRUE(files->checkedClose(file));
  EXPECT_TRUE(backend->waitedScreens.empty());
}

TEST_F(CheckedFileTest, LargeTransfersMoveEveryPiece) {
  // A DOS transfer takes a 16-bit count, at most 65535 bytes, so 150000 bytes need at least three
  // pieces.
  std::vector<std::uint8_t> data(150000);
  std::iota(data.begin(), data.end(), std::uint8_t{0});
  CheckedFile file;
  ASSERT_TRUE(files->checkedCreate("BIG.DAT", file, true));
  // A name without a drive letter leaves the drive at 0, where "C:" gave 3.
  EXPECT_EQ(file.drive, 0);
  ASSERT_TRUE(files->checkedWriteLarge(file, data, true));
  ASSERT_TRUE(files->checkedSeek(file, 0, SeekOrigin::Start, true));
  std::vector<std::uint8_t> back(data.size());
  ASSERT_TRUE(files->checkedReadLarge(file, back, true));
  EXPECT_EQ(back, data);
  EXPECT_TRUE(files->checkedClose(file));
}

TEST_F(CheckedFileTest, AFailedOpenLeavesNoHandle) {
  // Comparing counts shows that the failed open did not leave a handle behind in DOS.
  const int before = machine->dos().openFileCount();
  CheckedFile file;
  EXPECT_FALSE(files->checkedOpen("C:\\KESTRIL\\MISSING.DAT", file, true));
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(machine->dos().openFileCount(), before);
}

TEST_F(CheckedFileTest, AnOperationWithoutFileIsInternalError100) {
  CheckedFile none;
  std::vector<std::uint8_t> buffer(4);
  // Answers the error box, which is shown before the exception is thrown.
  backend->pushKey(keys::Enter);
  try {
    (void)files->checkedRead(none, buffer, true);
    FAIL() << "no fatal error";
  } catch (const FatalError& fatal) {
    EXPECT_EQ(fatal.text, "Internal Error T2100.");
  }
  EXPECT_TRUE(someWaitShowed("Internal Error T2100."));
}

TEST_F(CheckedFileTest, FileExistsProbesWithoutBoxes) {
  writeFile(machine->dos().hostPath("C:\\KESTRIL\\HERE.DAT"), "x");
  const int before = machine->dos().openFileCount();
  EXPECT_TRUE(files->fileExists("C:\\KESTRIL\\HERE.DAT"));
  EXPECT_FALSE(files->fileExists("C:\\KESTRIL\\GONE.DAT"));
  // An existing file on a drive that is not ready also reports false. No key is queued, because
  // the probe must not open a box, and the boxes must be switched on again afterwards.
  faults().notReady['C'] = true;
  EXPECT_FALSE(files->fileExists("C:\\KESTRIL\\HERE.DAT"));
  EXPECT_TRUE(files->criticalState().boxesOn);
  EXPECT_EQ(machine->dos().openFileCount(), before);
  EXPECT_TRUE(backend->waitedScreens.empty());
}

TEST_F(CheckedFileTest, FreeSpaceAndFindGiveNothingAfterACriticalError) {
  writeFile(machine->dos().hostPath("C:\\KESTRIL\\ONE.DAT"), "1");
  EXPECT_GT(files->checkedFreeSpace("C:\\"), 0);
  FindState state;
  const auto found = files->checkedFindFile("C:\\KESTRIL\\*.DAT", 0, state);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name, "ONE.DAT");
  EXPECT_FALSE(files->checkedFindNext(state));

  faults().notReady['C'] = true;
  // Each Esc cancels one box. The free space is then -1, which no byte count can be, and the find
  // comes back empty.
  backend->pushKey(keys::Esc);
  EXPECT_EQ(files->checkedFreeSpace("C:\\"), -1);
  backend->pushKey(keys::Esc);
  FindState again;
  EXPECT_FALSE(files->checkedFindFile("C:\\KESTRIL\\*.DAT", 0, again));
}

TEST_F(CheckedFileTest, TooManyOpenFilesIsFatal) {
  std::vector<CheckedFile> open;
  backend->pushKey(keys::Enter);
  try {
    // Forty creates are more than the open file limit allows, so one of them throws before the
    // loop ends. An ordinary false would break out and reach FAIL.
    for (int i = 0; i < 40; ++i) {
      CheckedFile file;
      if (!files->checkedCreate("C:\\KESTRIL\\F" + std::to_string(i) + ".DAT", file, true)) break;
      open.push_back(file);
    }
    FAIL() << "no fatal error";
  } catch (const FatalError& fatal) {
    EXPECT_EQ(fatal.text, kTooManyFilesOpen);
  }
  EXPECT_TRUE(someWaitShowed("Too many files open.  Please increase FILES= in CONFIG.SYS."));
  EXPECT_TRUE(someWaitShowed("Contact Orvane Customer Support."));
  // The exception leaves the earlier files open, and their handles still close normally.
  for (CheckedFile& file : open) EXPECT_TRUE(files->checkedClose(file));
}

}  // namespace
}  // namespace kestril::test
