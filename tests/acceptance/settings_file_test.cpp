// K.CNF as the main program reads it at start and writes it at exit.
#include <gtest/gtest.h>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/settings_profile.h"

namespace kestril::test {
namespace {

using Settings = SettingsProfile;

// Looks only at the first snapped screen, so a script has to begin with `snap` to catch what the
// start shows. A run without screens counts as not welcomed.
bool welcomed(const RunResult& run) {
  return !run.screens.empty() && screenContains(run.screens[0], "Welcome to Kestril");
}

TEST_F(Settings, WithoutAFileTheFirstRunWritesTheDefaults) {
  const RunResult first = run("snap\n" + kFirstRunAndLeave, "2026-12-22");
  EXPECT_TRUE(welcomed(first)) << first.output;
  EXPECT_EQ(first.exitCode, 0) << first.output;
  const std::string bytes = readCnf();
  ASSERT_EQ(bytes.size(), cnf::kSize);
  EXPECT_EQ(cnfWord(bytes, cnf::kVersion), 2359u);
  // The length is given because the literal holds NULs: without it the string would end after the
  // four ones.
  EXPECT_EQ(bytes.substr(2, 7), std::string("\1\1\1\1\0\0\0", 7));
  EXPECT_EQ(cnfText(bytes, cnf::kDataDirectory), "C:\\KESTRIL");
  // All nine bytes up to the last run date at 58 are compared, since cnfText would stop at the
  // first NUL.
  EXPECT_EQ(bytes.substr(cnf::kCurrentAccount, 9), std::string(9, '\0'));
  // Years since 1900, month and day share one word: 126 << 9 | 12 << 5 | 22 is 64918.
  EXPECT_EQ(cnfWord(bytes, cnf::kLastRunDate), packedDate(2026, 12, 22));
  EXPECT_EQ(cnfWord(bytes, cnf::kEarliestGroupDue), 0u);
  EXPECT_EQ(cnfWord(bytes, cnf::kEarliestCheckToPrint), 0u);
  EXPECT_EQ(cnfWord(bytes, cnf::kRemindDays), 3u);
  for (int setup = 0; setup < 6; ++setup) {
    // The six setups fill the rest of the file: the last starts at 66 + 5 * 150 = 816 and ends at
    // 966, which is kSize.
    const std::size_t at = cnf::kPageSetups + static_cast<std::size_t>(setup) * cnf::kPageSetupSize;
    EXPECT_EQ(cnfWord(bytes, at), 60u);
    EXPECT_EQ(cnfWord(bytes, at + 2), 66u);
    EXPECT_EQ(cnfWord(bytes, at + 5), 80u);
    EXPECT_EQ(cnfText(bytes, at + cnf::kPageSetupName), "Page Setup " + std::to_string(setup + 1));
  }
}

TEST_F(Settings, AValidFileIsKeptAndItsLastRunDateMovesOn) {
  std::string bytes = firstRunCnf();
  setCnfWord(bytes, cnf::kRemindDays, 9);
  // 17 is what a setup has left from its name on, 150 - 133. The text must not be longer than
  // that, as the padding length in setCnfText would wrap.
  setCnfText(bytes, cnf::kPageSetups + cnf::kPageSetupName, 17, "Letterhead");
  writeCnf(bytes);
  const RunResult second = run("snap\n" + kLaterRunAndLeave, "2027-01-04");
  EXPECT_FALSE(welcomed(second)) << second.output;
  EXPECT_EQ(second.exitCode, 0) << second.output;
  const std::string after = readCnf();
  EXPECT_EQ(cnfWord(after, cnf::kRemindDays), 9u);
  EXPECT_EQ(cnfText(after, cnf::kPageSetups + cnf::kPageSetupName), "Letterhead");
  EXPECT_EQ(cnfWord(after, cnf::kLastRunDate), packedDate(2027, 1, 4));
}

TEST_F(Settings, AShortOrWronglyVersionedFileIsAFirstRun) {
  std::string good = firstRunCnf();
  setCnfWord(good, cnf::kRemindDays, 9);
  std::string otherVersion = good;
  setCnfWord(otherVersion, cnf::kVersion, 2358);
  // One byte short at 965 bytes, or full length with version 2358. Both hold 9 remind days, so a
  // value carried over from them would be seen below.
  for (const std::string& damaged : {good.substr(0, cnf::kSize - 1), otherVersion}) {
    writeCnf(damaged);
    const RunResult again = run("snap\n" + kFirstRunAndLeave, "2026-12-23");
    EXPECT_TRUE(welcomed(again)) << damaged.size() << "\n" << again.output;
    EXPECT_EQ(again.exitCode, 0) << again.output;
    const std::string rewritten = readCnf();
    // Has to stop the test on a mismatch: readCnf gives an empty string when there is no file, and
    // cnfWord reads without checking the length.
    ASSERT_EQ(rewritten.size(), cnf::kSize);
    EXPECT_EQ(cnfWord(rewritten, cnf::kVersion), 2359u);
    EXPECT_EQ(cnfWord(rewritten, cnf::kRemindDays), 3u) << "the defaults, not the damaged file's";
  }
}

TEST_F(Settings, AHardDiskInstallationWorksInTheDirectoryItWasStartedFrom) {
  std::string bytes = firstRunCnf();
  setCnfText(bytes, cnf::kDataDirectory, 40, "C:\\OLD");
  writeCnf(bytes);
  fs::create_directories(profile / "C" / "WORK");
  const RunResult started = run(kLaterRunAndLeave, "2026-12-23", {"--run", "C:\\KESTRIL\\K.PTA", "--cd", "C:\\WORK"});
  EXPECT_EQ(started.exitCode, 0) << started.output;
  EXPECT_EQ(cnfText(readCnf(), cnf::kDataDirectory), "C:\\WORK");
}

TEST_F(Settings, ADataDirectoryTooLongForTheFileIsReplacedAndTheUserIsTold) {
  const std::string deep = "C:\\ACCOUNTS\\PERSONAL\\HOUSHOLD\\YEAR2026\\JANUARY";  // 45 characters
  fs::create_directories(profile / "C" / "ACCOUNTS" / "PERSONAL" / "HOUSHOLD" / "YEAR2026" / "JANUARY");
  // With no K.CNF written before, this is a first run. The warning comes up after Alt+Y has
  // confirmed the exit, and the last Enter closes it.
  const RunResult started = run("key Enter\nkey Esc\nkey Alt+Y\nsnap\nkey Enter\n", "2026-12-23",
                                {"--run", "C:\\KESTRIL\\K.PTA", "--cd", deep});
  EXPECT_EQ(started.exitCode, 0) << started.output;
  ASSERT_EQ(started.screens.size(), 1u) << started.output;
  for (const std::string& line :
       {std::string("W A R N I N G"), std::string("The data directory is too long to be saved:"), deep,
        std::string("K.CNF holds at most 39 characters, so"), std::string("C:\\KESTRIL\\"),
        std::string("is saved in its place.")})
    EXPECT_TRUE(screenContains(started.screens[0], line)) << line << "\n" << started.output;
  EXPECT_EQ(cnfText(readCnf(), cnf::kDataDirectory), "C:\\KESTRIL\\");
}

TEST_F(Settings, AWriteFaultAtExitLeavesTheOldFileAndTheNextStartKeepsItsSettings) {
  // The first run has to come before planFaults: faults apply to every program started on the
  // profile, so they would count that run's writes too.
  std::string bytes = firstRunCnf();
  setCnfWord(bytes, cnf::kRemindDays, 9);
  writeCnf(bytes);
  ASSERT_TRUE(makeAccount(profile, "HOME", 5));
  const fs::path temporary = cnfPath().parent_path() / "K.CN$";
  // At exit K.DIR is the first write and K.CNF the second.
  planFaults("fail_write_number = 2\n");
  // Nobody answers the critical-error box, which offers only Retry: the
  // machine stops there.
  const RunResult stopped = run(kLaterRunAndLeave + "snap\n", "2027-01-04");
  // 3 is also what SetUp gets for an empty script: the script ran out while the program was still
  // up.
  EXPECT_EQ(stopped.exitCode, 3) << stopped.output;
  ASSERT_FALSE(stopped.screens.empty()) << stopped.output;
  EXPECT_TRUE(screenContains(stopped.screens.back(), "Disk unreadable or not formatted.")) << stopped.output;
  // Compared byte for byte: even the last run date still reads 2026-12-22.
  EXPECT_EQ(readCnf(), bytes);

  planFaults("");
  const RunResult next = run(kLaterRunAndLeave, "2027-01-05");
  EXPECT_FALSE(welcomed(next)) << next.output;
  EXPECT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(cnfWord(readCnf(), cnf::kRemindDays), 9u);
  EXPECT_EQ(cnfWord(readCnf(), cnf::kLastRunDate), packedDate(2027, 1, 5));
  EXPECT_FALSE(fs::exists(temporary)) << "the next write's temporary file took the place of K.CNF";
}

TEST_F(Settings, RetryAfterAWriteFaultAtExitWritesTheSettings) {
  writeCnf(firstRunCnf());
  ASSERT_TRUE(makeAccount(profile, "HOME", 5));
  planFaults("fail_write_number = 2\n");
  // The planned fault hits write 2 only, so the new write that Enter on Retry starts goes through.
  const RunResult retried = run(kLaterRunAndLeave + "snap\nkey Enter\n", "2027-01-04");
  EXPECT_EQ(retried.exitCode, 0) << retried.output;
  ASSERT_EQ(retried.screens.size(), 1u) << retried.output;
  EXPECT_TRUE(screenContains(retried.screens[0], "Disk unreadable or not formatted.")) << retried.output;
  // The old file held 2026-12-22, so this date can only come from the write after Retry.
  EXPECT_EQ(cnfWord(readCnf(), cnf::kLastRunDate), packedDate(2027, 1, 4));
  EXPECT_FALSE(fs::exists(cnfPath().parent_path() / "K.CN$"));
}

// A profile whose floppy drive A: holds the program disk.
class FloppySettings : public SettingsProfile {
 protected:
  // Call it once, before the first run: copy_file throws if the target exists, and each call
  // appends another disk section. A failed ASSERT in here ends only this helper, not the test that
  // called it.
  void useProgramDisk(bool oneFloppy) {
    const fs::path disk = profile / "disks" / "DISK1";
    fs::create_directories(disk);
    fs::copy_file(binDir() / "K.PTA", disk / "K.PTA");
    std::string ini = readFile(profile / "machine.ini");
    const auto driveB = ini.find("\n[drive B]");
    ASSERT_NE(driveB, std::string::npos) << ini;
    // Cuts from the newline before the header to the newline before the next section. If drive B
    // comes last, find gives npos and erase stops at the end of the text.
    if (oneFloppy) ini.erase(driveB, ini.find("\n[", driveB + 1) - driveB);
    const auto at = ini.find("disk = ", ini.find("\n[drive A]"));
    ini.replace(at, ini.find('\n', at) - at, "disk = DISK1");
    // The host's K.PTA is far larger than a real one, a sanitizer build more so.
    ini += "\n[disk DISK1]\nlabel = DISK1\ncapacity = 512M\n";
    writeFile(profile / "machine.ini", ini);
  }
  fs::path diskCnf() const { return profile / "disks" / "DISK1" / "K.CNF"; }
  RunResult runFromFloppy(const std::string& script) const { return run(script, "2026-12-23", {"--run", "A:\\K.PTA"}); }
};

TEST_F(FloppySettings, ADataDirectoryOnBIsReadAsAOnAOneFloppyMachine) {
  useProgramDisk(true);
  ASSERT_EQ(runFromFloppy(kFirstRunAndLeave).exitCode, 0);
  std::string bytes = readFile(diskCnf());
  ASSERT_EQ(bytes.size(), cnf::kSize);
  EXPECT_EQ(cnfText(bytes, cnf::kDataDirectory), "A:\\");
  // Only the letter is expected to change: B:\DATA comes back as A:\DATA.
  setCnfText(bytes, cnf::kDataDirectory, 40, "B:\\DATA");
  writeFile(diskCnf(), bytes);
  const RunResult second = runFromFloppy(kLaterRunAndLeave);
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(cnfText(readFile(diskCnf()), cnf::kDataDirectory), "A:\\DATA");
}

TEST_F(FloppySettings, WithTwoFloppiesTheFirstRunKeepsTheDataOnTheOtherDrive) {
  // Drive B stays in machine.ini, so the program on A: has a second drive to choose for the data.
  useProgramDisk(false);
  ASSERT_EQ(runFromFloppy(kFirstRunAndLeave).exitCode, 0);
  EXPECT_EQ(cnfText(readFile(diskCnf()), cnf::kDataDirectory), "B:\\");
}

}  // namespace
}  // namespace kestril::test
