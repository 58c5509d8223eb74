// A disk that fills up in the middle of a write.
#include "tests/shell/checked_file_fixture.h"

namespace kestril::test {
namespace {

// Separates two ways a write can fail: running out of room sets the disk full flag and shows its
// own box, while a device fault takes the critical error path and leaves the flag alone. The flag
// outlives the close until it is cleared.
TEST_F(CheckedFileTest, AShortWriteIsDiskFull) {
  CheckedFile file;
  ASSERT_TRUE(files->checkedCreate("C:\\KESTRIL\\FULL.DAT", file, true));
  // Only 4 of the 14 bytes fit.
  faults().freeBytes['C'] = 4;
  backend->pushKey(keys::Enter);
  EXPECT_FALSE(files->checkedWrite(file, bytes("more than four"), true));
  EXPECT_TRUE(files->diskFull());
  EXPECT_TRUE(someWaitShowed("Disk is Full."));
  EXPECT_TRUE(files->checkedClose(file));
  files->clearDiskFull();
  EXPECT_FALSE(files->diskFull());
}

TEST_F(CheckedFileTest, AFailingWriteIsACriticalErrorNotDiskFull) {
  CheckedFile file;
  ASSERT_TRUE(files->checkedCreate("C:\\KESTRIL\\FAULT.DAT", file, true));
  // Writes count from 1, so "one;" passes and "two" fails.
  faults().failWriteNumber = 2;
  ASSERT_TRUE(files->checkedWrite(file, bytes("one;"), true));
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(files->checkedWrite(file, bytes("two"), true));
  EXPECT_FALSE(files->diskFull());
  EXPECT_TRUE(someWaitShowed("Disk unreadable or not formatted."));
  EXPECT_TRUE(files->checkedClose(file));
  EXPECT_EQ(hostFile("C:\\KESTRIL\\FAULT.DAT"), "one;");
}

}  // namespace
}  // namespace kestril::test
