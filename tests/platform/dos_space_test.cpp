// Free space: the drive's capacity less what its folder holds, kept
// current as files change; a full disk gives a short write.
#include <gtest/gtest.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

std::span<const std::uint8_t> bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

using DosSpaceTest = MachineTest;

TEST_F(DosSpaceTest, CapacityLessUsedKeptCurrent) {
  writeFile(drive() / "OLD.DAT", std::string(1000, 'o'));
  editProfile([](MachineProfile& p) { p.drives['C'].capacityBytes = 10000; });
  EXPECT_EQ(dos().freeSpace(3).value, 9000u);
  EXPECT_EQ(dos().freeSpace(0).value, 9000u);  // 0: the current drive
  ASSERT_TRUE(writeDos("NEW.DAT", std::string(2500, 'n')));
  EXPECT_EQ(dos().freeSpace(3).value, 6500u);
  ASSERT_TRUE(writeDos("NEW.DAT", std::string(500, 'n')));  // created again: truncated first
  EXPECT_EQ(dos().freeSpace(3).value, 8500u);
  ASSERT_TRUE(dos().remove("OLD.DAT").ok());
  EXPECT_EQ(dos().freeSpace(3).value, 9500u);
  EXPECT_EQ(dos().freeSpace(26).error, DosError::InvalidDrive);
}

TEST_F(DosSpaceTest, AFullDiskWritesWhatFitsAndSaysSoByTheCount) {
  editProfile([](MachineProfile& p) { p.drives['C'].capacityBytes = 100; });
  auto handle = dos().create("BIG.DAT");
  ASSERT_TRUE(handle.ok());
  auto first = dos().write(handle.value, bytes(std::string(60, 'a')));
  EXPECT_TRUE(first.ok());
  EXPECT_EQ(first.value, 60u);
  auto second = dos().write(handle.value, bytes(std::string(60, 'b')));
  EXPECT_TRUE(second.ok());
  EXPECT_EQ(second.value, 40u);
  // Overwriting needs no new room.
  ASSERT_TRUE(dos().seek(handle.value, 0, SeekOrigin::Start).ok());
  EXPECT_EQ(dos().write(handle.value, bytes(std::string(50, 'c'))).value, 50u);
  ASSERT_TRUE(dos().close(handle.value).ok());
  EXPECT_EQ(dos().freeSpace(3).value, 0u);
  EXPECT_EQ(readDos("BIG.DAT").size(), 100u);
}

TEST_F(DosSpaceTest, ThePlannedFreeSpaceCountsDown) {
  dos().faults().freeBytes['C'] = 10;
  EXPECT_EQ(dos().freeSpace(3).value, 10u);
  auto handle = dos().create("SMALL.DAT");
  ASSERT_TRUE(handle.ok());
  EXPECT_EQ(dos().write(handle.value, bytes("123456")).value, 6u);
  EXPECT_EQ(dos().write(handle.value, bytes("123456")).value, 4u);
  EXPECT_EQ(dos().write(handle.value, bytes("x")).value, 0u);
  ASSERT_TRUE(dos().close(handle.value).ok());
}

TEST_F(DosSpaceTest, AFloppyHasItsDisksCapacity) {
  machine->insertDisk('A', "data1");
  writeFile(folder.path() / "disks" / "data1" / "K.DIR", std::string(640, 'k'));
  dos().diskChanged('A');
  EXPECT_EQ(dos().freeSpace(1).value, 368640u - 640u);
  EXPECT_EQ(dos().totalSpace(1).value, 368640u);
  EXPECT_EQ(dos().totalSpace(0).value, 512ull * 1024 * 1024);  // the current drive, C:
  (void)machine->insertDisk('A', "");
  EXPECT_EQ(dos().totalSpace(1).error, DosError::FailedByHandler);  // no disk: not ready
  EXPECT_EQ(dos().totalSpace(26).error, DosError::InvalidDrive);
}

TEST_F(DosSpaceTest, ADiskDescribedBesideItsFolderTakesItsLabelAndCapacity) {
  writeFile(folder.path() / "disks" / "prog1.ini", "[disk prog1]\nlabel = DISK 1\ncapacity = 720K\n");
  writeFile(folder.path() / "disks" / "prog1" / "INSTALL.PTA", "");
  ASSERT_EQ(machine->insertDisk('A', "prog1"), std::nullopt);
  EXPECT_EQ(dos().volumeLabel(0).value, "DISK 1");
  EXPECT_EQ(dos().totalSpace(1).value, 737280u);
  // A description that does not describe the disk leaves it a blank one.
  writeFile(folder.path() / "disks" / "other.ini", "[disk prog1]\nlabel = WRONG\n");
  ASSERT_EQ(machine->insertDisk('B', "other"), std::nullopt);
  EXPECT_EQ(dos().volumeLabel(1).value, "OTHER");
  // A profile naming the disk in a drive without listing it reads the description too.
  std::string ini = readFile(folder.path() / "machine.ini");
  ini.erase(ini.find("\n[disk prog1]"),
            ini.find("\n[disk", ini.find("\n[disk prog1]") + 1) - ini.find("\n[disk prog1]"));
  writeFile(folder.path() / "machine.ini", ini);
  boot();
  EXPECT_EQ(dos().volumeLabel(0).value, "DISK 1");
}

}  // namespace
}  // namespace kestril::test
