// The questions the main program may ask while it starts: the date, and
// whether to install from the distribution disks.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/acceptance/settings_profile.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

const std::string kBackspaces =
    "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n";

TEST(StartPrompts, ADateBefore1987AsksForTheDateFirst) {
  TempFolder folder;
  const RunResult run =
      runHeadless(folder.path() / "machine",
                  "snap\ntype 133186\nkey Enter\nsnap\nkey Enter\n" + kBackspaces + "type 122226\nkey Enter\nsnap\n",
                  {"--date", "1986-06-01"});
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Set Date")) << run.screens[0][0];
  EXPECT_TRUE(screenContains(run.screens[0], " Today's Date:  6/ 1/86")) << run.output;
  EXPECT_FALSE(screenContains(run.screens[0], "Welcome to Kestril"));
  // 13/31/86 is no date: the dialog stays, with the date field's message;
  // the user rubs it out and types another.
  for (const char* line : {"Invalid Date", "Please enter a valid date", "in month/day/year format."})
    EXPECT_TRUE(screenContains(run.screens[1], line)) << line << "\n" << run.output;
  EXPECT_TRUE(screenContains(run.screens[2], "Welcome to Kestril")) << run.output;
}

TEST(StartPrompts, SetDateStepsWithThePlusAndMinusKeys) {
  TempFolder folder;
  const RunResult run =
      runHeadless(folder.path() / "machine", "type ++\nsnap\ntype -\nsnap\n", {"--date", "1986-12-31"});
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], " Today's Date:  1/ 2/87")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], " Today's Date:  1/ 1/87")) << run.output;
}

using StartDate = SettingsProfile;

// A machine date after 2027 is no date Kestril can keep: the user is told
// and must enter one; Esc and the menus do not get past the dialog.
TEST_F(StartDate, AMachineDateAfter2027AsksForTheDateUntilOneIsEntered) {
  const RunResult run = this->run(
      "snap\nkey Enter\nsnap\nkey Esc\nkey Ctrl+Z\nsnap\ntype 123130\nkey Enter\nsnap\n"
      "key Enter\n" +
          kBackspaces + "type 060126\nkey Enter\nsnap\n" + kFirstRunAndLeave,
      "2030-01-01");
  ASSERT_EQ(run.screens.size(), 5u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "W A R N I N G")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "The computer's date is after 12/31/2027.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Please enter today's date.")) << run.output;
  for (const std::size_t shown : {1u, 2u}) {
    EXPECT_TRUE(screenContains(run.screens[shown], " Today's Date:   /  /")) << run.screens[shown][10];
    EXPECT_FALSE(screenContains(run.screens[shown], "Cancel")) << run.output;
  }
  EXPECT_FALSE(screenContains(run.screens[2], "Kestril Status")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[3], "Dates must lie between 1/1/1940 and 12/31/2027.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[4], "Welcome to Kestril")) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(cnfWord(readCnf(), cnf::kLastRunDate), packedDate(2026, 6, 1));
}

TEST_F(StartDate, AMachineDateAfter2027OffersTheLastRunDate) {
  (void)firstRunCnf();
  const RunResult run = this->run("key Enter\nsnap\nkey Enter\n" + kLaterRunAndLeave, "2030-01-01");
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], " Today's Date: 12/22/26")) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(cnfWord(readCnf(), cnf::kLastRunDate), packedDate(2026, 12, 22));
}

// A profile whose drive A: holds a disk with K.PTA on it.
fs::path profileWithProgramDisk(const TempFolder& folder, bool distribution) {
  const fs::path profile = folder.path() / "machine";
  EXPECT_EQ(runHeadless(profile, "").exitCode, 3);  // makes the profile
  const fs::path disk = profile / "disks" / "DISK1";
  fs::create_directories(disk);
  fs::copy_file(binDir() / "K.PTA", disk / "K.PTA");
  if (distribution) writeFile(disk / "INSTALL.PTA", "");
  std::string ini = readFile(profile / "machine.ini");
  const auto at = ini.find("disk = ", ini.find("\n[drive A]"));
  ini.replace(at, ini.find('\n', at) - at, "disk = DISK1");
  // The host's K.PTA is far larger than a real one: a roomy disk leaves
  // space for K.CNF.
  ini += "\n[disk DISK1]\nlabel = DISK1\ncapacity = 512M\n";
  writeFile(profile / "machine.ini", ini);
  return profile;
}

TEST(StartPrompts, LeavingAsksForTheProgramDiskUntilItIsBack) {
  TempFolder folder;
  const fs::path profile = profileWithProgramDisk(folder, false);
  const RunResult run = runHeadless(profile,
                                    "key Enter\ndisk A: none\nkey Esc\nkey Alt+Y\nsnap\nkey Enter\nsnap\n"
                                    "disk A: DISK1\nkey Enter\n",
                                    {"--run", "A:\\K.PTA"});
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Please insert Working Disk 2 in drive A.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Please insert Working Disk 2 in drive A.")) << run.output;
  EXPECT_FALSE(run.scriptEnded()) << run.output;
  EXPECT_EQ(run.exitCode, 0);
}

TEST(StartPrompts, OnTheDistributionDisksTheProgramOffersToInstall) {
  TempFolder folder;
  const fs::path profile = profileWithProgramDisk(folder, true);

  const RunResult skip = runHeadless(profile, "snap\nkey Esc\nsnap\n", {"--run", "A:\\K.PTA"});
  ASSERT_EQ(skip.screens.size(), 2u) << skip.output;
  for (const char* line : {"Kestril Not Installed", "Before proceeding, you should install",
                           "   Press Enter to install Kestril", "or Press Esc to skip install", "Install", "Cancel"})
    EXPECT_TRUE(screenContains(skip.screens[0], line)) << line << "\n" << skip.output;
  EXPECT_TRUE(screenContains(skip.screens[1], "Welcome to Kestril")) << skip.output;

  // Install runs the installer, which finds its first program disk in the drive.
  const RunResult install = runHeadless(profile, "key Enter\nsnap\nkey Esc\nkey Enter\n", {"--run", "A:\\K.PTA"});
  ASSERT_EQ(install.screens.size(), 1u) << install.output;
  EXPECT_TRUE(screenContains(install.screens[0], "Begin Installation")) << install.output;
  EXPECT_EQ(install.exitCode, 0);
}

}  // namespace
}  // namespace kestril::test
