// Setting up an account on a fresh machine, choosing it from the account
// list, and finding it open again at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// Past the welcome box, File / New by mouse, then the name and a balance.
const std::string kSetUpHome =
    "key Enter\nclick 2 0\nclick 3 2\ntype home\nkey Tab\ntype 12345\nkey Enter\n";
const std::string kOpenByMenu = "key F10\nkey Down\nkey Enter\n";
const std::string kExitByMenu = "key F10\nkey End\nkey Enter\n";

std::filesystem::path kestrilFolder(const std::filesystem::path& profile) { return profile / "C" / "KESTRIL"; }

std::string directoryEntry(int sizeK, int year, int month, int day) {
  const int date = (year - 1900) << 9 | month << 5 | day;
  std::string entry = "HOME" + std::string(24, ' ');
  entry += {char(sizeK), char(sizeK >> 8), char(date & 0xFF), char(date >> 8), 0, 0, 0, 0};
  return entry;
}

TEST(AccountOpen, SetUpAccountIsListedAndReopenedAtTheNextStartWithoutTheList) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult first = runHeadless(profile, kSetUpHome + kOpenByMenu + "snap\nkey Esc\n" + kExitByMenu,
                                      {"--date", "2026-12-22"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(first.screens.size(), 1u) << first.output;
  const auto& chooser = first.screens[0];
  EXPECT_TRUE(screenContains(chooser, "Select Bank Account to Open")) << first.lastScreen();
  EXPECT_TRUE(screenContains(chooser, "  Name       Date   Size   Next Check     Next Group")) << first.lastScreen();
  EXPECT_TRUE(screenContains(chooser, "HOME           12/22/26      1K")) << first.lastScreen();
  EXPECT_TRUE(screenContains(chooser, "[C:]")) << first.lastScreen();

  const auto kestril = kestrilFolder(profile);
  EXPECT_EQ(readFile(kestril / "K.DIR"), directoryEntry(1, 2026, 12, 22));
  const std::string settings = readFile(kestril / "K.CNF");
  ASSERT_EQ(settings.size(), 966u);
  EXPECT_EQ(settings.substr(9, 11), std::string("C:\\KESTRIL") + '\0');
  EXPECT_EQ(settings.substr(49, 9), std::string("HOME    ") + '\0');
  EXPECT_EQ(settings.substr(60, 4), std::string(4, '\0')) << "no group due, no check to print";

  // Without its speedup file the account asks to rebuild it as it opens:
  // the start opens HOME at once, without showing the list.
  std::filesystem::remove(kestril / "HOME.KIX");
  const RunResult second = runHeadless(profile, "snap\nkey Enter\nsnap\n" + kExitByMenu, {"--date", "2026-12-23"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(second.screens.size(), 2u) << second.output;
  EXPECT_TRUE(screenContains(second.screens[0], "Missing Speedup File")) << second.output;
  EXPECT_TRUE(screenContains(second.screens[0], "[8]")) << second.output;
  EXPECT_FALSE(screenContains(second.screens[1], "Select Bank Account")) << second.lastScreen();
  EXPECT_TRUE(std::filesystem::exists(kestril / "HOME.KIX"));
  EXPECT_EQ(readFile(kestril / "K.CNF").substr(49, 9), std::string("HOME    ") + '\0');
}

TEST(AccountOpen, CtrlZInTheChooserOpensTheAccountWithARebuild) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult run =
      runHeadless(profile, kSetUpHome + kOpenByMenu + "type home\nkey Ctrl+Z\nsnap\nkey Enter\nsnap\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Missing Speedup File")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "[1]")) << run.output;
  EXPECT_FALSE(screenContains(run.screens[1], "Select Bank Account")) << run.lastScreen();
}

TEST(AccountOpen, TheChooserRefusesEmptyAndUnknownNamesAndStaysOpen) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult run = runHeadless(
      profile, kSetUpHome + kOpenByMenu + "key Enter\nsnap\nkey Enter\ntype nothere\nkey Enter\nsnap\nkey Enter\nsnap\n");
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "No account was specified.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Please enter an account name.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Unable to find bank account:")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "NOTHERE")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[2], "Select Bank Account to Open")) << run.lastScreen();
}

TEST(AccountOpen, AltNInTheChooserSetsUpANewAccountInstead) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult run = runHeadless(profile, kSetUpHome + kOpenByMenu + "key Alt+N\nsnap\ntype work\nkey Enter\n" +
                                                 kOpenByMenu + "snap\nkey Esc\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Set Up Bank Account")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "HOME")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[1], "WORK")) << run.lastScreen();
  EXPECT_EQ(readFile(kestrilFolder(profile) / "K.CNF").substr(49, 9), std::string("WORK    ") + '\0');
  EXPECT_EQ(readFile(kestrilFolder(profile) / "K.DIR").size(), 72u);
}

TEST(AccountOpen, AnAccountNamedOnTheCommandLineIsOpenedEvenOnAFirstRun) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu).exitCode, 0);
  std::filesystem::remove(kestrilFolder(profile) / "K.CNF");
  std::filesystem::remove(kestrilFolder(profile) / "HOME.KIX");
  const RunResult run = runHeadless(profile, "snap\nkey Enter\n" + kExitByMenu, {"--run", "C:\\KESTRIL\\K.PTA C:\\KESTRIL\\home.kch"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_FALSE(screenContains(run.screens[0], "Welcome to Kestril")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Missing Speedup File")) << run.output;
  EXPECT_EQ(readFile(kestrilFolder(profile) / "K.CNF").substr(49, 9), std::string("HOME    ") + '\0');
}

// Forgets the account used last, as K.CNF holds it.
void forgetCurrentAccount(const std::filesystem::path& profile) {
  std::string settings = readFile(kestrilFolder(profile) / "K.CNF");
  settings.replace(49, 9, std::string(9, '\0'));
  writeFile(kestrilFolder(profile) / "K.CNF", settings);
}

TEST(AccountOpen, WithOneAccountInKDirAndNoneRememberedTheStartOpensItWithoutTheList) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu).exitCode, 0);
  forgetCurrentAccount(profile);
  std::filesystem::remove(kestrilFolder(profile) / "HOME.KIX");
  const RunResult run = runHeadless(profile, "snap\nkey Enter\n" + kExitByMenu);
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Missing Speedup File")) << run.output;
  EXPECT_EQ(readFile(kestrilFolder(profile) / "K.CNF").substr(49, 9), std::string("HOME    ") + '\0');
}

TEST(AccountOpen, WithTwoAccountsAndNoneRememberedTheStartShowsTheList) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_EQ(runHeadless(profile, kSetUpHome + "key F10\nkey Enter\ntype work\nkey Enter\n" + kExitByMenu).exitCode, 0);
  forgetCurrentAccount(profile);
  // Down in the list moves to WORK and puts its name into the field.
  const RunResult run = runHeadless(profile, "snap\nkey Tab\nkey Down\nsnap\nkey Enter\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Select Bank Account to Open")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "HOME")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "WORK")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Account name: WORK")) << run.lastScreen();
  EXPECT_EQ(readFile(kestrilFolder(profile) / "K.CNF").substr(49, 9), std::string("WORK    ") + '\0');
}

TEST(AccountOpen, TheChoosersFieldShowsWhatIsTypedInUpperCase) {
  TempFolder folder;
  const RunResult run = runHeadless(folder.path() / "machine", kSetUpHome + kOpenByMenu + "type ho\nsnap\n");
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Account name: HO")) << run.lastScreen();
}

TEST(AccountOpen, ADataDirectoryOnAFloppyAsksForTheDataDiskOnceAndOffersToChangeDisks) {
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
  const RunResult run = runHeadless(
      profile,
      "key Enter\nkey F10\nkey Enter\nsnap\nkey Enter\ntype home\nkey Enter\n" + kOpenByMenu + "snap\nkey Enter\nsnap\n",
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
