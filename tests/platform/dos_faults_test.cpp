// Critical errors and the fault plan: the handler's answers, a handler
// that unwinds, floppies without disks, write protection, write faults
// and power cuts.
#include <gtest/gtest.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// Gives the characters as bytes without copying them, so the text must outlive the call. The
// string literals used here do.
std::span<const std::uint8_t> bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Thrown by a handler that never answers, in place of a program that jumps out of its critical
// error handler.
struct Unwound {};

class DosFaultsTest : public MachineTest {
 protected:
  // Errors gather over the whole test, also when answer is called again with another action.
  std::vector<CriticalError> seen;
  // A handler that records each error and answers with `action`.
  void answer(CriticalAction action, std::function<void()> beforeAnswer = {}) {
    (void)dos().setCriticalErrorHandler([this, action, beforeAnswer](const CriticalError& error) {
      // The error is recorded before beforeAnswer runs, so seen shows it as it was raised, not
      // after the cause has been cleared.
      seen.push_back(error);
      if (beforeAnswer) beforeAnswer();
      return action;
    });
  }
};

TEST_F(DosFaultsTest, RetryAfterTheFaultIsClearedSucceeds) {
  dos().faults().notReady['C'] = true;
  // The fault has to go before Retry is answered, or the repeated attempt would meet it again.
  answer(CriticalAction::Retry, [this] { dos().faults().notReady['C'] = false; });
  EXPECT_TRUE(writeDos("READY.TXT", "ok"));
  // One error for the whole write shows that the retry went through. Drives in an error count from
  // 0, so C: is 2.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, CriticalCode::DriveNotReady);
  EXPECT_EQ(seen[0].drive, 2);
}

TEST_F(DosFaultsTest, FailAndIgnoreFailTheOperation) {
  for (CriticalAction action : {CriticalAction::Fail, CriticalAction::Ignore}) {
    // The fault of the round before is lifted first, so that each round starts with a freshly
    // written file.
    dos().faults().unreadable['C'] = false;
    ASSERT_TRUE(writeDos("DATA.TXT", "data"));
    dos().faults().unreadable['C'] = true;
    answer(action);
    auto handle = dos().open("DATA.TXT", OpenMode::Read);
    // An unreadable drive still lets the file be opened; the error comes with the first read of
    // its data. Ignore gives the program no data either, only the same failure as Fail.
    ASSERT_TRUE(handle.ok());
    std::uint8_t buffer[8];
    EXPECT_EQ(dos().read(handle.value, buffer).error, DosError::FailedByHandler);
    EXPECT_TRUE(dos().close(handle.value).ok());
    EXPECT_EQ(seen.back().code, CriticalCode::DataError);
  }
}

TEST_F(DosFaultsTest, AHandlerThatUnwindsLeavesDosWorking) {
  dos().faults().writeProtected['C'] = true;
  (void)dos().setCriticalErrorHandler([](const CriticalError&) -> CriticalAction { throw Unwound{}; });
  // The count is compared again after both throws: a create left half done must not keep a handle,
  // nor leave a file on the host.
  const int before = dos().openFileCount();
  EXPECT_THROW((void)dos().create("NEW.TXT"), Unwound);
  EXPECT_THROW((void)dos().makeDirectory("NEWDIR"), Unwound);
  EXPECT_EQ(dos().openFileCount(), before);
  EXPECT_FALSE(fs::exists(drive() / "NEW.TXT"));
  dos().faults().writeProtected['C'] = false;
  // The same name is created once the protection is gone, which shows that the exception left no
  // state behind that blocks DOS.
  EXPECT_TRUE(writeDos("NEW.TXT", "after"));
  EXPECT_EQ(readDos("NEW.TXT"), "after");
  EXPECT_EQ(dos().openFileCount(), before);
}

TEST_F(DosFaultsTest, AFloppyDriveWithoutADisk) {
  answer(CriticalAction::Fail);
  EXPECT_EQ(dos().open("A:\\K.PTA", OpenMode::Read).error, DosError::FailedByHandler);
  // freeSpace takes 1 for A:, but the error it raises names the same drive as 0.
  EXPECT_EQ(dos().freeSpace(1).error, DosError::FailedByHandler);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].code, CriticalCode::DriveNotReady);
  EXPECT_EQ(seen[0].drive, 0);
  // Inserting the disk inside the handler, then Retry, reads it.
  writeFile(folder.path() / "disks" / "work1" / "K.PTA", "program");
  // The disk goes in while the open is still waiting for its answer, so Retry must look at the
  // drive afresh and not at what it held before.
  answer(CriticalAction::Retry, [this] { machine->insertDisk('A', "work1"); });
  EXPECT_EQ(readDos("A:\\K.PTA"), "program");
}

TEST_F(DosFaultsTest, AWriteProtectedDiskRefusesEveryChange) {
  writeFile(folder.path() / "disks" / "locked" / "OLD.TXT", "old");
  editProfile([](MachineProfile& p) {
    p.disks["locked"].writeProtected = true;
    p.drives['A'].disk = "locked";
  });
  answer(CriticalAction::Fail);
  EXPECT_EQ(readDos("A:\\OLD.TXT"), "old");
  // Reading a protected disk raises no critical error at all.
  EXPECT_TRUE(seen.empty());
  auto handle = dos().open("A:\\OLD.TXT", OpenMode::ReadWrite);
  // Opening for writing succeeds as well, since nothing on the disk changes yet. The protection
  // shows at the write.
  ASSERT_TRUE(handle.ok());
  EXPECT_EQ(dos().write(handle.value, bytes("new")).error, DosError::FailedByHandler);
  EXPECT_TRUE(dos().close(handle.value).ok());
  EXPECT_EQ(dos().create("A:\\NEW.TXT").error, DosError::FailedByHandler);
  EXPECT_EQ(dos().remove("A:\\OLD.TXT").error, DosError::FailedByHandler);
  EXPECT_EQ(dos().rename("A:\\OLD.TXT", "A:\\NEW.TXT").error, DosError::FailedByHandler);
  EXPECT_EQ(dos().replace("A:\\OLD.TXT", "A:\\NEW.TXT").error, DosError::FailedByHandler);
  EXPECT_EQ(dos().makeDirectory("A:\\DIR").error, DosError::FailedByHandler);
  // One error each for write, create, remove, rename, replace and makeDirectory. Each is marked as
  // a write, although only the first sends data.
  EXPECT_EQ(seen.size(), 6u);
  for (const auto& error : seen) {
    EXPECT_EQ(error.code, CriticalCode::WriteProtected);
    EXPECT_TRUE(error.isWrite);
  }
  EXPECT_EQ(readFile(folder.path() / "disks" / "locked" / "OLD.TXT"), "old");
}

TEST_F(DosFaultsTest, TheKthWriteFailsWithAWriteFault) {
  answer(CriticalAction::Fail);
  auto handle = dos().create("LOG.TXT");
  ASSERT_TRUE(handle.ok());
  // Counting starts here, after the create, so "one" is the first write and "two" the second.
  dos().faults().failWriteNumber = 2;
  EXPECT_EQ(dos().write(handle.value, bytes("one")).value, 3u);
  EXPECT_EQ(dos().write(handle.value, bytes("two")).error, DosError::FailedByHandler);
  EXPECT_EQ(dos().write(handle.value, bytes("three")).value, 5u);
  ASSERT_TRUE(dos().close(handle.value).ok());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, CriticalCode::WriteFault);
  // The failed write leaves no gap: "one" takes 3 bytes and "three" follows directly, since the
  // position did not move.
  EXPECT_EQ(readDos("LOG.TXT"), "onethree");
}

TEST_F(DosFaultsTest, PowerCutAfterKWritesStopsTheWorld) {
  auto handle = dos().create("JOURNAL.DAT");
  ASSERT_TRUE(handle.ok());
  // Two changes go through and the third throws. The writes of "a" and "b" use them up, so "c"
  // never reaches the file.
  dos().faults().cutAfterWrites = 2;
  EXPECT_EQ(dos().write(handle.value, bytes("a")).value, 1u);
  EXPECT_TRUE(dos().remove("NOFILE.DAT").error == DosError::FileNotFound);  // changes nothing, not counted
  EXPECT_EQ(dos().write(handle.value, bytes("b")).value, 1u);
  EXPECT_THROW((void)dos().write(handle.value, bytes("c")), PowerCut);
  // Closing and reading still work after the cut, so the test can look at what was left on the
  // disk.
  ASSERT_TRUE(dos().close(handle.value).ok());
  EXPECT_EQ(readDos("JOURNAL.DAT"), "ab");
  // Creating, removing and renaming count as changes too.
  dos().faults().cutAfterWrites = 1;
  // Creating the file is the one change allowed, so the rename is cut before it does anything.
  auto other = dos().create("OTHER.DAT");
  ASSERT_TRUE(other.ok());
  ASSERT_TRUE(dos().close(other.value).ok());
  EXPECT_THROW((void)dos().rename("OTHER.DAT", "MOVED.DAT"), PowerCut);
  EXPECT_TRUE(fs::exists(drive() / "OTHER.DAT"));
  // This write succeeds, so a cut that has struck does not stop later changes until the plan is
  // set again.
  ASSERT_TRUE(writeDos("MOVED.DAT", "old"));
  // With 0 the very next change is cut. Replace must then leave both files whole, the old one
  // under its name and the new one under its own.
  dos().faults().cutAfterWrites = 0;
  EXPECT_THROW((void)dos().replace("OTHER.DAT", "MOVED.DAT"), PowerCut);
  EXPECT_EQ(readDos("MOVED.DAT"), "old");
  EXPECT_TRUE(fs::exists(drive() / "OTHER.DAT"));
}

TEST_F(DosFaultsTest, ThePrinterOutOfPaper) {
  editProfile([](MachineProfile& p) { p.printers[0].outOfPaper = true; });
  // The handler changes the running machine's profile, so the paper is back before Retry is
  // answered.
  answer(CriticalAction::Retry, [this] { machine->profile().printers[0].outOfPaper = false; });
  EXPECT_EQ(dos().write(4, bytes("page")).value, 4u);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, CriticalCode::PrinterOutOfPaper);
  EXPECT_TRUE(seen[0].isPrinter);
  // A printer error belongs to no drive, which is told by -1.
  EXPECT_EQ(seen[0].drive, -1);
}

// A byte the printer did not take is a critical error; Retry sends it again.
TEST_F(DosFaultsTest, APrinterThatTimesOutIsRetried) {
  machine->profile().printers[0].timeOut = true;
  answer(CriticalAction::Retry, [this] { machine->profile().printers[0].timeOut = false; });
  // Both bytes count as written though the printer timed out once. The file must then hold "ab":
  // the retried byte is neither lost nor printed twice.
  EXPECT_EQ(dos().write(4, bytes("ab")).value, 2u);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, CriticalCode::WriteFault);
  EXPECT_TRUE(seen[0].isPrinter);
  // The print jobs must be finished before the host file is read.
  machine->bios().finishPrintJobs();
  EXPECT_EQ(readFile(folder.path() / "LPT1.TXT"), "ab");
}

}  // namespace
}  // namespace kestril::test
