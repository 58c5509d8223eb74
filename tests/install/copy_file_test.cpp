// Copy_File through the machine's DOS: the passes of a file larger than the
// buffer with the disk swaps of one floppy drive, the four slots, empty
// files, and the disk faults the copy meets.
#include <gtest/gtest.h>

#include "tests/install/copy_fixture.h"

namespace kestril::test {
namespace {

// The packed DOS form: years since 1980, month and day in the first word; hours, minutes and
// seconds halved in the second. This is 15 April 1991, 14:30:20, since the 10 stands for 20
// seconds, and the words are 0x168F and 0x73CA.
constexpr FileStamp kSourceStamp{(1991 - 1980) << 9 | 4 << 5 | 15, 14 << 11 | 30 << 5 | 10};
const std::string kAskForTarget = "Please insert WORKING KESTRIL DISK 1 into drive A.";
const std::string kAskForSource = "Please insert KESTRIL DISK 1 into drive A.";

// SOURCE is in drive A: at the start and there is no B:, so reading and writing take turns in one
// drive.
class OneDriveCopy : public CopyTest {
 protected:
  OneDriveCopy() : CopyTest(FloppyDrives::One) {}
};

// SOURCE is in A: and TARGET in B: from the start, so a copy between them needs no swap.
class TwoDriveCopy : public CopyTest {
 protected:
  TwoDriveCopy() : CopyTest(FloppyDrives::Two) {}
};

TEST_F(OneDriveCopy, AFileLargerThanTheBufferTakesPassesWithADiskSwapEach) {
  // The number of passes and of queued answers below depends on this size, so another one ends the
  // test at once.
  ASSERT_EQ(buffer->size(), 8192u);
  const std::string bytes = patternOf(20000);  // three passes: 8,192, 8,192 and the rest with the end
  putOnDisk("SOURCE", "BIG.DAT", bytes);
  giveStamp("A:BIG.DAT", kSourceStamp);
  // The first read needs no prompt, as SOURCE is already in. Then come write 8,192, read 8,192,
  // write, read the last 3,616, write: three requests for TARGET and two for SOURCE. The steps run
  // one by one as the copy waits.
  for (const char* disk : {"TARGET", "SOURCE", "TARGET", "SOURCE", "TARGET"}) answerWithDisk(disk);
  copy("a:big.dat", DiskClass::ProgramDisk1, "a:big.dat", DiskClass::OnlyWorkingDisk);
  // Comparing inside EXPECT_TRUE keeps 20,000 bytes out of the failure message.
  EXPECT_TRUE(onDisk("TARGET", "BIG.DAT") == bytes);
  EXPECT_EQ(waitsShowing(kAskForTarget), 3);
  EXPECT_EQ(waitsShowing(kAskForSource), 2);
  EXPECT_EQ(stampOf("A:BIG.DAT"), kSourceStamp);  // TARGET is in the drive
  EXPECT_TRUE(onDisk("SOURCE", "BIG.DAT") == bytes);
}

TEST_F(OneDriveCopy, EscAtADiskPromptEndsTheInstallerWithNothingWritten) {
  putOnDisk("SOURCE", "K.HLP", "help");
  answerWithDisk("TARGET");
  backend->pushKey(keys::Esc);  // asked for the source disk again
  // This runs before the queued answers, which take effect only while the copy waits. The copy so
  // begins with the wrong disk, asks for SOURCE, is given TARGET again, asks once more and gets
  // Esc.
  insert('A', "TARGET");
  EXPECT_THROW(copy("A:K.HLP", DiskClass::ProgramDisk1, "A:K.HLP", DiskClass::OnlyWorkingDisk), InstallerExit);
  EXPECT_EQ(onDisk("TARGET", "K.HLP"), std::nullopt);
  EXPECT_TRUE(someWaitShowed(kAskForSource));
}

// The five files come to 1,539 bytes together, far below 8,192, so the space in the buffer alone
// would not make the fifth one wait.
TEST_F(TwoDriveCopy, FourSlotsHoldFourFilesAndAFifthWaitsForTheBufferToEmpty) {
  const char* names[] = {"ONE.DAT", "TWO.DAT", "THREE.DAT", "FOUR.DAT", "FIVE.DAT"};
  // Each file starts with its own name, so contents written under another file's name would show
  // up.
  for (const char* name : names) putOnDisk("SOURCE", name, std::string(name) + patternOf(300));
  // Each call of copy() makes a new FileCopier, so files held back between calls live in the
  // shared buffer. The last flag is set for FIVE.DAT alone, after which the five must be on the
  // disk.
  for (const char* name : names)
    copy(std::string("A:") + name, DiskClass::ProgramDisk1, std::string("B:") + name, DiskClass::OnlyWorkingDisk,
         std::string(name) == "FIVE.DAT");
  for (const char* name : names) EXPECT_TRUE(onDisk("TARGET", name) == std::string(name) + patternOf(300)) << name;
  EXPECT_TRUE(backend->waitedScreens.empty());  // both disks were in their drives
}

TEST_F(TwoDriveCopy, AnEmptyFileIsCreatedWithTheSourcesDateAndTime) {
  putOnDisk("SOURCE", "EMPTY.DAT", "");
  giveStamp("A:EMPTY.DAT", kSourceStamp);
  copy("A:EMPTY.DAT", DiskClass::ProgramDisk1, "B:EMPTY.DAT", DiskClass::OnlyWorkingDisk);
  // An empty string means that the file exists with no bytes; a missing file would give nothing.
  EXPECT_EQ(onDisk("TARGET", "EMPTY.DAT"), "");
  EXPECT_EQ(stampOf("B:EMPTY.DAT"), kSourceStamp);
}

TEST_F(TwoDriveCopy, AWorkingDiskThatFillsUpLeavesNoPartOfTheFile) {
  // With 10,000 bytes the first pass of 8,192 fits and the second would reach 16,384, so a part
  // already written has to be removed. With 5,000 the only pass of 6,000 fails.
  const struct {
    const char* what;
    std::size_t size;
    std::uint64_t capacity;
  } cases[] = {
      {"in the second pass", 20000, 10000},
      {"in the first", 6000, 5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    machine->profile().disks["TARGET"].capacityBytes = c.capacity;
    // TARGET is already in the drive when its capacity changes, so DOS is told of a disk change.
    machine->dos().diskChanged('B');
    putOnDisk("SOURCE", "BIG.DAT", patternOf(c.size));
    pressKeys({keys::Enter, keys::Enter, keys::Enter});  // "Disk is Full.", the destination error, the fatal error
    EXPECT_THROW(copy("A:BIG.DAT", DiskClass::ProgramDisk1, "B:BIG.DAT", DiskClass::OnlyWorkingDisk), InstallerExit);
    EXPECT_TRUE(someWaitShowed("Disk is Full."));
    EXPECT_TRUE(someWaitShowed("Could not write to destination file."));
    EXPECT_TRUE(someWaitShowed("Press Enter to retry, or Esc to exit."));
    EXPECT_TRUE(someWaitShowed("Copy_File.3: Disk may be damaged."));
    EXPECT_FALSE(onDisk("TARGET", "BIG.DAT").has_value());
    // The next row uses the same buffer, so what the broken-off copy left in it is dropped.
    buffer->clear();
  }
}

TEST_F(TwoDriveCopy, AFullHardDiskIsRetriedUntilEscAndLeavesNoPartOfTheFile) {
  putOnDisk("SOURCE", "K.HLP", patternOf(3000));
  machine->dos().faults().freeBytes['C'] = 1000;
  // Two rounds of the same pair of boxes: Enter for the full disk and Enter to retry, then Enter
  // for the full disk and Esc to leave. Unlike a working disk, the hard disk is not reported as
  // damaged after the retry.
  pressKeys({keys::Enter, keys::Enter, keys::Enter, keys::Esc});
  EXPECT_THROW(copy("A:K.HLP", DiskClass::ProgramDisk1, "C:\\K.HLP", DiskClass::HardDisk), InstallerExit);
  EXPECT_EQ(waitsShowing("Could not write to destination file."), 2);
  EXPECT_FALSE(someWaitShowed("Disk may be damaged."));
  EXPECT_FALSE(hostFileExists("C:\\K.HLP"));
}

TEST_F(TwoDriveCopy, AWriteProtectedWorkingDiskIsRetriedOnceTheTabIsOff) {
  putOnDisk("SOURCE", "K.HLP", "help text");
  machine->profile().disks["TARGET"].writeProtected = true;
  // The step takes the protection off before its key arrives, so the retry chosen with Alt+R finds
  // a writable disk.
  backend->pushStep([this] { machine->profile().disks["TARGET"].writeProtected = false; }, Event::key(keys::alt('R')));
  copy("A:K.HLP", DiskClass::ProgramDisk1, "B:K.HLP", DiskClass::OnlyWorkingDisk);
  EXPECT_TRUE(someWaitShowed("Remove write-protect tab."));
  EXPECT_EQ(onDisk("TARGET", "K.HLP"), "help text");
}

TEST_F(TwoDriveCopy, AWriteProtectedWorkingDiskGivenUpEndsTheInstaller) {
  putOnDisk("SOURCE", "K.HLP", "help text");
  machine->profile().disks["TARGET"].writeProtected = true;
  pressKeys({keys::Esc, keys::Esc});  // Cancel in the critical-error box, Esc in the destination error
  EXPECT_THROW(copy("A:K.HLP", DiskClass::ProgramDisk1, "B:K.HLP", DiskClass::OnlyWorkingDisk), InstallerExit);
  EXPECT_TRUE(someWaitShowed("Could not open file on destination disk."));
  EXPECT_EQ(onDisk("TARGET", "K.HLP"), std::nullopt);
}

TEST_F(TwoDriveCopy, AnUnreadableProgramDiskIsDamagedAndAnUnreadableOtherDiskIsAskedForAgain) {
  putOnDisk("SOURCE", "K.HLP", "help text");
  // The fault stays on after the first copy, so the second one below meets it from its start.
  machine->dos().faults().unreadable['A'] = true;
  pressKeys({keys::Esc, keys::Enter, keys::Enter});  // Cancel the critical error, retry, the fatal error
  EXPECT_THROW(copy("A:K.HLP", DiskClass::ProgramDisk1, "B:K.HLP", DiskClass::OnlyWorkingDisk), InstallerExit);
  EXPECT_TRUE(someWaitShowed("Could not read source file on disk."));
  EXPECT_TRUE(someWaitShowed("Copy_File.2: Disk may be damaged."));

  machine->profile().disks["SOURCE"].label = "COPY";  // not the program disk's label: the wrong disk
  // The first half has shown "Disk may be damaged.", which must not count against the second half.
  backend->waitedScreens.clear();
  backend->pushStep({}, Event::key(keys::Esc));    // Cancel the critical error
  backend->pushStep({}, Event::key(keys::Enter));  // retry: the disk in the drive is asked for
  // The drive reads again before this Enter arrives. The label is still COPY, and the copy must go
  // through all the same.
  backend->pushStep([this] { machine->dos().faults().unreadable.clear(); }, Event::key(keys::Enter));
  copy("A:K.HLP", DiskClass::ProgramDisk1, "B:K.HLP", DiskClass::OnlyWorkingDisk);
  EXPECT_TRUE(someWaitShowed(kAskForSource));
  EXPECT_FALSE(someWaitShowed("Disk may be damaged."));
  EXPECT_EQ(onDisk("TARGET", "K.HLP"), "help text");
}

}  // namespace
}  // namespace kestril::test
