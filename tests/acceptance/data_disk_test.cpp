// Accounts on a floppy disk: the data disk is asked for once, and Open
// offers to change disks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

TEST(DataDisk, ADataDirectoryOnAFloppyAsksForTheDataDiskOnceAndOffersToChangeDisks) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_EQ(runHeadless(profile, "").exitCode, 3);  // makes the profile
  std::string ini = readFile(profile / "machine.ini");
  const std::string driveA = "[drive A]\ntype = floppy\ndisk = \n";
  ASSERT_NE(ini.find(driveA), std::string::npos) << ini;
  ini.replace(ini.find(driveA), driveA.size(),
              "[drive A]\ntype = floppy\ndisk = DATA\n\n[disk DATA]\nlabel = DATA\ncapacity = 360K\n");
  writeFile(profile / "machine.ini", ini);
  std::filesystem::create_directories(profile / "disks" / "DATA");
  const std::string setUpOnTheDisk = "key Enter\nkey F10\nkey Enter\nsnap\nkey Enter\ntype home\nkey Enter\n";
  const RunResult run = runHeadless(profile, setUpOnTheDisk + kOpenByMenu + "snap\nkey Enter\nsnap\n",
                                    {"--run", "C:\\KESTRIL\\K.PTA", "--cd", "A:\\"});
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Please insert a data disk in drive A:")) << run.output;
  // With an account open, Open offers to change disks, and asks no more.
  EXPECT_TRUE(screenContains(run.screens[1], "Change Disks")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "on another disk, insert the disk now.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[2], "Select Bank Account to Open")) << run.lastScreen();
  EXPECT_TRUE(std::filesystem::exists(profile / "disks" / "DATA" / "HOME.KCH"));
  EXPECT_EQ(readFile(profile / "disks" / "DATA" / "K.DIR").size(), 36u);
}

}  // namespace
}  // namespace kestril::test
