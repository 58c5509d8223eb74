// The hard-disk installation given directories, drives and disks it cannot
// use: each is refused with its message, the dialog stays, and nothing
// outside the machine's drives is touched.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/acceptance/distribution_disks.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// Starts K.PTA directly with its install argument, with the first program disk already in the
// drive, so neither the install starter nor the launcher takes part.
const std::vector<std::string> kInstallMode = {"--disk", "A:KESTRIL1", "--run", "C:\\KESTRIL\\K.PTA KESTRIL-I"};
// Begin Installation: the hard disk; Hard Disk Installation: go on.
const std::string kToTheDirectory = "key Down\nkey Space\nkey Enter\nkey Enter\n";
// The snapshot falls between the two keys, so the last screen of a run that ends with this script
// is the "Exiting" box.
const std::string kLeave = "key Esc\nsnap\nkey Enter\n";  // Esc in the dialog, then "Exiting"

// The entries of the test's folder besides the profile and its script.
std::vector<std::string> strayEntries(const TempFolder& folder) {
  // Looks at the top level of the folder only. Callers expect an empty list, so the order in which
  // the directory is read does not matter.
  std::vector<std::string> stray;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name != "machine" && name != "machine.script") stray.push_back(name);
  }
  return stray;
}

// Each case goes through four snapshots: the typed path, the refusal, the dialog back again, and
// the box after leaving it. A case passes only if the installer can still be left normally after
// the refusal.
TEST(InstallBadInput, DirectoriesThatCannotBeMadeAreRefusedAndTheDialogStays) {
  std::string sixtyFive = "C:\\";
  // The length adds up as 3 for "C:\", 7 times 8 for the directories, and 6 for the last name: 3 +
  // 56 + 6 = 65, one more than the field takes.
  for (int i = 0; i < 7; ++i) sixtyFive += "A234567\\";
  sixtyFive += "ABCDEF";
  ASSERT_EQ(sixtyFive.size(), 65u);
  // `what` names the case in a failure, `typed` goes into the directory field, and `shown` lists
  // texts expected in the second snapshot.
  const struct {
    const char* what;
    std::string typed;
    std::vector<std::string> shown;
  } cases[] = {
      {"65 characters", sixtyFive, {"Bad path name.", "Press Enter to select another path name."}},
      {"a floppy drive", "A:\\PANTILE", {"No such hard disk", "Press Enter to continue."}},
      {"a drive the machine does not have", "Q:\\PANTILE", {"Error attempting to change to drive Q"}},
      {"characters DOS refuses", "C:\\PAN+TILE", {"Unable to create C:\\PAN+TILE subdirectory.", "Bad path name."}},
      {"a file of that name",
       "C:\\PANTILE",
       {"Unable to create C:\\PANTILE subdirectory.", "File or device with given name exists."}},
      {"a device", "C:\\NUL", {"File or device with given name exists."}},
  };
  // Every case gets a new folder and machine, so a directory or file left by one cannot change the
  // result of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path profile = profileWithDistributionDisks(folder);
    // Only the case that types C:\PANTILE runs into this file. In the others it is a bystander
    // that has to survive unchanged.
    writeFile(profile / "C" / "PANTILE", "a file");
    const RunResult run = runHeadless(
        profile, kToTheDirectory + "type " + c.typed + "\nsnap\nkey Enter\nsnap\nkey Enter\nsnap\n" + kLeave,
        kInstallMode);
    // Has to be fatal, because the checks below index screens 0 to 3.
    ASSERT_EQ(run.screens.size(), 4u) << run.output;
    // Paths of up to 64 characters pass through substr unchanged; the long one loses its final F.
    EXPECT_TRUE(screenContains(run.screens[0], c.typed.substr(0, 64))) << run.output;
    EXPECT_FALSE(screenContains(run.screens[0], sixtyFive));  // the 65th character is refused
    for (const std::string& line : c.shown)
      EXPECT_TRUE(screenContains(run.screens[1], line)) << line << "\n" << run.output;
    EXPECT_TRUE(screenContains(run.screens[2], "Specify Subdirectory")) << run.output;
    EXPECT_TRUE(screenContains(run.screens[3], "Incomplete installation. Please retry")) << run.output;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readFile(profile / "C" / "PANTILE"), "a file");
    EXPECT_EQ(strayEntries(folder), std::vector<std::string>{});
  }
}

// One run covers both: the path is resolved and its directory made first, and the check for room
// comes after that.
TEST(InstallBadInput, AFullHardDiskEndsTheInstallationAndAPathOutOfTheDriveStaysInIt) {
  TempFolder folder;
  const fs::path profile = profileWithDistributionDisks(folder);
  std::string ini = readFile(profile / "machine.ini");
  // 100,000 bytes free is below the 368,640 that the installer demands.
  ini += "\n[faults]\nfree_bytes = C:100000\n";
  writeFile(profile / "machine.ini", ini);
  // Typed from C:\KESTRIL, the run's current directory: ".." stops at the root.
  const RunResult run =
      runHeadless(profile, kToTheDirectory + "type ..\\..\\..\\OUTSIDE\nkey Enter\nsnap\nkey Enter\nsnap\nkey Enter\n",
                  kInstallMode);
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  for (const char* line : {"There is not enough room on the hard disk", "to install Kestril. You must have at least",
                           "368,640 bytes free."})
    EXPECT_TRUE(screenContains(run.screens[0], line)) << line << "\n" << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Incomplete installation. Please retry")) << run.output;
  EXPECT_EQ(run.exitCode, 0);
  // The directory was made before the installation ended, and being empty it shows that no file
  // was copied.
  EXPECT_TRUE(fs::is_directory(profile / "C" / "OUTSIDE"));
  EXPECT_TRUE(fs::is_empty(profile / "C" / "OUTSIDE"));
  // Taken literally from C\KESTRIL, the second ".." would reach the profile and the third the
  // test's folder. This check covers the former, the stray entries the latter.
  EXPECT_FALSE(fs::exists(profile / "OUTSIDE"));
  EXPECT_EQ(strayEntries(folder), std::vector<std::string>{});
}

TEST(InstallBadInput, AWriteProtectedHardDiskIsReportedAndNothingIsMade) {
  TempFolder folder;
  const fs::path profile = profileWithDistributionDisks(folder);
  std::string ini = readFile(profile / "machine.ini");
  const auto driveC = ini.find("\n[drive C]");
  // Searching from the drive's header picks the line of drive C, not that of an earlier drive.
  // Adding 1 steps over the newline, so the replacement keeps the line break.
  const auto key = ini.find("\nwrite_protected = ", driveC) + 1;
  ini.replace(key, ini.find('\n', key) - key, "write_protected = yes");
  writeFile(profile / "machine.ini", ini);
  // Enter accepts the suggested directory. Esc gives up at the write-protect box, and only then
  // does the installer show its own message.
  const RunResult run =
      runHeadless(profile, kToTheDirectory + "key Enter\nsnap\nkey Esc\nsnap\nkey Enter\n" + kLeave, kInstallMode);
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Remove write-protect tab.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Unable to create C:\\PANTILE subdirectory.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[2], "Incomplete installation. Please retry")) << run.output;
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(fs::exists(profile / "C" / "PANTILE"));
}

TEST(InstallBadInput, AnAutoexecTooLongToTakeIsLeftAsItWas) {
  TempFolder folder;
  const fs::path profile = profileWithDistributionDisks(folder);
  // Builds 70,000 bytes, more than 64 KB, without a single line end: each is 0x01, except that
  // every seventh is 0x80 or above (0x80 at 0, 0x87 at 7).
  std::string damaged(70000, '\x01');
  for (std::size_t i = 0; i < damaged.size(); i += 7) damaged[i] = static_cast<char>(0x80 + i % 128);
  writeFile(profile / "C" / "AUTOEXEC.BAT", damaged);
  // KESTRIL1 holds the reminder; the second disk is not needed under the full desktop.
  const RunResult run =
      runHeadless(profile, kToTheDirectory + "key Enter\nkey Enter\nsnap\nkey Enter\nsnap\nkey Enter\n", kInstallMode);
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Error in Get_Setting.2")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Incomplete installation. Please retry")) << run.output;
  // Neither rewritten nor backed up: the installer gives up while reading, before it makes
  // AUTOEXEC.BAK.
  EXPECT_EQ(readFile(profile / "C" / "AUTOEXEC.BAT"), damaged);
  EXPECT_FALSE(fs::exists(profile / "C" / "AUTOEXEC.BAK"));
  EXPECT_FALSE(fs::exists(profile / "C" / "CONFIG.SYS"));  // the installer ended before it
}

}  // namespace
}  // namespace kestril::test
