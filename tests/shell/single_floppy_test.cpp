// The disk prompt of a machine whose one floppy drive stands for A: and B:.
#include "tests/shell/checked_file_fixture.h"

namespace kestril::test {
namespace {

// Checks when a checked file operation asks for a disk change on a machine whose only floppy drive
// answers to both A: and B:. The fixture removes drive B from the profile and puts a disk with one
// file in A:. Each probe opens a path and closes it again if that worked. The byte at 0050:0004
// holds 0 for A: and 1 for B: and lasts between probes, so their order decides which one prompts.
class SingleFloppyTest : public CheckedFileTest {
 protected:
  SingleFloppyTest() {
    machine->profile().drives.erase('B');
    machine->insertDisk('A', "WORK");
    writeFile(machine->dos().hostPath("A:\\DATA.TXT"), "abc");
  }
  bool probe(const std::string& path, bool mayCancel) {
    CheckedFile file;
    if (!files->checkedOpen(path, file, mayCancel)) return false;
    return files->checkedClose(file);
  }
};

TEST_F(SingleFloppyTest, DriveBIsAskedForOnceThenAgainForA) {
  backend->pushKey(keys::Enter);
  (void)probe("B:\\DATA.TXT", true);
  EXPECT_EQ(waitsShowing("Insert disk for drive B."), 1);
  EXPECT_EQ(machine->bios().byteAt(0x0050, 0x0004), 1);
  (void)probe("B:\\DATA.TXT", true);
  // The drive already stands for B:, so no second prompt comes and no key is queued for one.
  EXPECT_EQ(waitsShowing("Insert disk for drive B."), 1);
  backend->pushKey(keys::Enter);
  EXPECT_TRUE(probe("A:\\DATA.TXT", true));
  EXPECT_EQ(waitsShowing("Insert disk for drive A."), 1);
  EXPECT_EQ(machine->bios().byteAt(0x0050, 0x0004), 0);
}

TEST_F(SingleFloppyTest, CancelAtThePromptFailsTheOperation) {
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(probe("B:\\DATA.TXT", true));
  EXPECT_TRUE(someWaitShowed("Cancel"));
  // A cancelled prompt leaves the drive standing for A:.
  EXPECT_EQ(machine->bios().byteAt(0x0050, 0x0004), 0);
}

TEST_F(SingleFloppyTest, TheFixedDiskNeedsNoPrompt) {
  EXPECT_TRUE(probe("A:\\DATA.TXT", true));
  CheckedFile file;
  EXPECT_TRUE(files->checkedCreate("C:\\KESTRIL\\X.DAT", file, true));
  EXPECT_TRUE(files->checkedClose(file));
  EXPECT_TRUE(backend->waitedScreens.empty());
}

}  // namespace
}  // namespace kestril::test
