// Critical errors during checked operations: the box, Retry and Cancel.
#include "storage/critical_error.h"

#include "tests/shell/checked_file_fixture.h"

namespace kestril::test {
namespace {

// Follows a critical error from its code to a message, a box and an answer. Most tests set a drive
// fault, queue the answer and then run a checked call: Retry repeats the operation, and Cancel
// makes it return false. A step given to pushStep runs while the box is waiting, before its key
// arrives, which lets a test cure the fault between two attempts. The last argument of the checked
// calls decides whether Cancel is offered at all.
struct MessageCase {
  CriticalCode code;
  bool printer;
  std::string_view message;
};

TEST(CriticalErrorMessage, ChosenByCodeAndMode) {
  // DriveNotReady and WriteFault appear in both modes because the same code reads differently for
  // a printer: both become "Printer not ready." there, but give two different texts for a disk.
  const MessageCase cases[] = {
      {CriticalCode::WriteProtected, false, "Remove write-protect tab."},
      {CriticalCode::DriveNotReady, false, "Drive door is open or disk is unreadable."},
      {CriticalCode::SeekError, false, "Seek error."},
      {CriticalCode::DataError, false, "Disk unreadable or not formatted."},
      {CriticalCode::WriteFault, false, "Disk unreadable or not formatted."},
      {CriticalCode::PrinterOutOfPaper, true, "Out of paper."},
      {CriticalCode::DriveNotReady, true, "Printer not ready."},
      {CriticalCode::WriteFault, true, "Printer not ready."},
  };
  for (const MessageCase& c : cases)
    EXPECT_EQ(criticalErrorMessage(storedCriticalCode(c.code), c.printer), c.message)
        << "code " << int(c.code) << (c.printer ? " printer" : " disk");
}

TEST_F(CheckedFileTest, RetryOnceTheTabIsRemovedSucceeds) {
  CheckedFile file;
  ASSERT_TRUE(files->checkedCreate("C:\\KESTRIL\\SAVE.DAT", file, true));
  faults().writeProtected['C'] = true;
  // The first attempt must still meet the fault, or no box would appear. The step lifts it during
  // the wait, so the write repeated by Alt+R goes through.
  backend->pushStep([this] { faults().writeProtected['C'] = false; }, Event::key(keys::alt('R')));
  EXPECT_TRUE(files->checkedWrite(file, bytes("saved"), true));
  EXPECT_TRUE(someWaitShowed("Remove write-protect tab."));
  EXPECT_TRUE(someWaitShowed("P R O B L E M"));
  // A successful retry leaves the code at 0, while a cancelled operation keeps it.
  EXPECT_EQ(files->criticalState().code, 0);
  EXPECT_TRUE(files->checkedClose(file));
  EXPECT_EQ(hostFile("C:\\KESTRIL\\SAVE.DAT"), "saved");
}

TEST_F(CheckedFileTest, RetryWhileStillProtectedAsksAgain) {
  CheckedFile file;
  ASSERT_TRUE(files->checkedCreate("C:\\KESTRIL\\SAVE.DAT", file, true));
  faults().writeProtected['C'] = true;
  // The first box gets Alt+R, the repeated write fails again, and the second box gets Esc, which
  // makes two waits.
  backend->pushKey(keys::alt('R'));
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(files->checkedWrite(file, bytes("saved"), true));
  EXPECT_EQ(waitsShowing("Remove write-protect tab."), 2);
  // Closing succeeds even though the disk is still write-protected.
  EXPECT_TRUE(files->checkedClose(file));
}

TEST_F(CheckedFileTest, CancelFailsTheWriteAndKeepsWhatWasWritten) {
  CheckedFile file;
  ASSERT_TRUE(files->checkedCreate("C:\\KESTRIL\\SAVE.DAT", file, true));
  ASSERT_TRUE(files->checkedWrite(file, bytes("first;"), true));
  faults().writeProtected['C'] = true;
  backend->pushKey(keys::Esc);
  // The cancelled write adds nothing, so the file keeps the six bytes of "first;".
  EXPECT_FALSE(files->checkedWrite(file, bytes("second"), true));
  EXPECT_EQ(files->criticalState().code, storedCriticalCode(CriticalCode::WriteProtected));
  faults().writeProtected['C'] = false;
  EXPECT_TRUE(files->checkedClose(file));
  EXPECT_EQ(hostFile("C:\\KESTRIL\\SAVE.DAT"), "first;");
}

TEST_F(CheckedFileTest, DriveNotReadyOffersRetryAndCancel) {
  faults().notReady['C'] = true;
  backend->pushKey(keys::Esc);
  CheckedFile file;
  EXPECT_FALSE(files->checkedOpen("C:\\KESTRIL\\K.DIR", file, true));
  EXPECT_TRUE(someWaitShowed("Drive door is open or disk is unreadable."));
  EXPECT_TRUE(someWaitShowed("Retry"));
  EXPECT_TRUE(someWaitShowed("Cancel"));
  EXPECT_FALSE(file.isOpen());
}

// An operation that may not cancel is retried whichever way its box is
// answered: Enter on the focused Retry, Esc, or Alt+R.
TEST_F(CheckedFileTest, WithoutCancelTheBoxOffersRetryOnlyAndEveryAnswerRetries) {
  // Each key goes through the whole cycle of empty drive, box, inserted disk and retry.
  for (const keys::KeyCode key : {keys::Enter, keys::Esc, keys::alt('R')}) {
    // Without clearing, the second key would count the first key's box as well and find 2 instead
    // of 1.
    backend->waitedScreens.clear();
    // The empty drive is not ready until the disk goes in.
    machine->insertDisk('A', "");
    backend->pushStep([this] { machine->insertDisk('A', "WORK"); }, Event::key(key));
    CheckedFile file;
    EXPECT_TRUE(files->checkedCreate("A:\\NEW.DAT", file, false)) << "key " << key;
    EXPECT_EQ(waitsShowing("Drive door is open or disk is unreadable."), 1) << "key " << key;
    EXPECT_TRUE(someWaitShowed("Retry"));
    EXPECT_FALSE(someWaitShowed("Cancel"));
    EXPECT_TRUE(files->checkedClose(file));
  }
}

TEST_F(CheckedFileTest, WithoutCancelTheBoxComesBackWhileTheDriveStaysEmpty) {
  // An empty step changes nothing, so the first Enter retries on a drive that is still empty and
  // the box returns. The second step inserts the disk before its Enter.
  backend->pushStep({}, Event::key(keys::Enter));
  backend->pushStep([this] { machine->insertDisk('A', "WORK"); }, Event::key(keys::Enter));
  CheckedFile file;
  EXPECT_TRUE(files->checkedCreate("A:\\NEW.DAT", file, false));
  EXPECT_EQ(waitsShowing("Drive door is open or disk is unreadable."), 2);
  EXPECT_TRUE(files->checkedClose(file));
}

}  // namespace
}  // namespace kestril::test
