// The machine's floppy drives handled from outside the programs, and the
// terminal's disk dialog on top of them: keys in, the dialog's lines, the
// profile and what DOS sees out.
#include "platform/machine/disk_drives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/terminal/disk_dialog.h"
#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

using DiskDrivesTest = MachineTest;

// A disk is a folder under disks. makeBlankDisk, insert and setWriteProtected answer nullopt when
// the thing is done and a value when it is refused.
TEST_F(DiskDrivesTest, DisksGoInComeOutAreProtectedAndMade) {
  DiskDrives& drives = machine->diskDrives();
  writeFile(folder.path() / "disks" / "by-hand" / "NOTE.TXT", "x");  // a folder the profile does not list
  EXPECT_EQ(drives.makeBlankDisk("work1", "Pay 2026"), std::nullopt);
  EXPECT_NE(drives.makeBlankDisk("work1", "again"), std::nullopt) << "the name is taken";
  EXPECT_NE(drives.makeBlankDisk("../up", ""), std::nullopt);
  EXPECT_NE(drives.makeBlankDisk("work2", "A.B"), std::nullopt) << "no point in a label";
  const std::vector<DiskDrives::Disk> disks = drives.disks();
  // The refused calls leave nothing behind, so only the folder made by hand and work1 are listed.
  // A disk with no label of its own takes its folder's name, and both kinds of label come out in
  // capitals.
  ASSERT_EQ(disks.size(), 2u);
  EXPECT_EQ(disks[0].name, "by-hand");
  EXPECT_EQ(disks[0].label, "BY-HAND");
  EXPECT_EQ(disks[1].label, "PAY 2026");

  EXPECT_EQ(drives.insert('A', "work1"), std::nullopt);
  EXPECT_EQ(dos().volumeLabel(0).value, "PAY 2026");
  EXPECT_EQ(drives.setWriteProtected("work1", true), std::nullopt);
  EXPECT_FALSE(writeDos("A:\\NEW.TXT", "refused"));
  EXPECT_NE(drives.insert('C', "work1"), std::nullopt) << "not a floppy drive";
  boot();  // the next program sees it all
  // After the boot the drives are asked for through machine again, not through the reference taken
  // before it. The disk and its protection must come back from the profile.
  EXPECT_EQ(machine->profile().drives.at('A').disk, "work1");
  EXPECT_TRUE(machine->profile().disks.at("work1").writeProtected);
  EXPECT_EQ(machine->diskDrives().insert('A', ""), std::nullopt);
  EXPECT_EQ(machine->diskDrives().floppyDrives().front().disk, "");
}

class DiskDialogTest : public MachineTest {
 protected:
  void press(const std::string& typed) {
    // The cast to unsigned char keeps codes above 127 from turning negative. Enter is the one key
    // translated; a backspace goes in as its own character code.
    for (unsigned char c : typed) pressKey(c == '\n' ? keys::Enter : keys::KeyCode{c});
  }
  bool pressKey(keys::KeyCode key) { return dialog.press(key); }
  std::string shown() const {
    std::string all;
    for (const std::string& line : dialog.view().lines) all += line + "\n";
    return all;
  }
  std::string marked() const {
    const DiskDialog::View view = dialog.view();
    // A negative index means no line is marked, so it must be tested before it is used to reach
    // into the lines.
    return view.marked < 0 ? "" : view.lines[static_cast<std::size_t>(view.marked)];
  }
  DiskDialog dialog{machine->diskDrives()};
};

TEST_F(DiskDialogTest, ANewDiskGoesIntoTheChosenDrive) {
  EXPECT_NE(shown().find("[A: (empty)]   B: (empty)"), std::string::npos) << shown();
  press("n");
  EXPECT_NE(shown().find("New disk's name: _"), std::string::npos) << shown();
  // The backspace takes back the t: "dat" becomes "da", then "ta" makes "data". The label prompt
  // then offers the name in capitals, and a bare Enter accepts it.
  press("dat\bta\n");
  EXPECT_NE(shown().find("Its label: DATA_"), std::string::npos) << shown();
  press("\n");
  EXPECT_NE(marked().find("data"), std::string::npos) << shown();
  // Right moves the choice from A: to B:, so Enter puts the marked disk there.
  pressKey(keys::Right);
  press("\n");
  EXPECT_NE(shown().find("data is in drive B:."), std::string::npos) << shown();
  EXPECT_NE(shown().find("A: (empty)   [B: data]"), std::string::npos) << shown();
  EXPECT_EQ(machine->profile().drives.at('B').disk, "data");
  // freeSpace counts drives from 1 for A:, so B: is 2, while volumeLabel above counts A: as 0.
  EXPECT_TRUE(dos().freeSpace(2).ok()) << "DOS finds the disk in B:";

  press("p");
  EXPECT_NE(marked().find("write-protected"), std::string::npos) << shown();
  press("e");
  EXPECT_NE(shown().find("Drive B: is empty."), std::string::npos) << shown();
  // press answers true while the dialog stays open and false once it is to close.
  EXPECT_TRUE(pressKey(keys::Left));
  EXPECT_FALSE(pressKey(keys::Esc)) << "Esc closes";
}

TEST_F(DiskDialogTest, EscGivesUpANewDiskAndABadNameIsRefused) {
  press("nx");
  pressKey(keys::Esc);
  EXPECT_NE(shown().find("No new disk."), std::string::npos) << shown();
  // The first n opens the prompt and the rest, "no good", is the name. The two Enters answer name
  // and label; the space gets the name refused and no disk is made.
  press("nno good\n\n");
  EXPECT_NE(shown().find("Not done: a disk name has letters"), std::string::npos) << shown();
  EXPECT_TRUE(machine->diskDrives().disks().empty());
  press("\n");
  EXPECT_NE(shown().find("No disk yet: N makes one."), std::string::npos) << shown();
}

}  // namespace
}  // namespace kestril::test
