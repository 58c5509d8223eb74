// Installing onto working floppies on a machine with one floppy drive: the
// program disks and the blank disks take turns in drive A:, a wrong disk is
// asked for again, and the working disks get their labels.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/acceptance/distribution_disks.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// The installer started as the launcher starts it, from the program
// directory, with the first program disk in drive A:.
const std::vector<std::string> kInstallMode = {"--disk", "A:KESTRIL1", "--run", "C:\\KESTRIL\\K.PTA KESTRIL-I"};

// Reads the machine file afresh on each call, so it gives the label as the last run left it.
// Searching for the header with its leading newline matches it at the start of a line only.
// "\nlabel = " is 9 characters long, so adding 9 lands on the first character of the value, which
// runs to the end of the line. The section needs a label line of its own, because the search does
// not stop at the next header.
std::string labelOf(const fs::path& profile, const std::string& disk) {
  const std::string ini = readFile(profile / "machine.ini");
  const auto section = ini.find("\n[disk " + disk + "]");
  if (section == std::string::npos) return "(no disk)";
  const auto label = ini.find("\nlabel = ", section) + 9;
  return ini.substr(label, ini.find('\n', label) - label);
}

// The profile has to be built first, since the two calls after it change what is in it. `keys`
// goes through to the profile builder; an empty list leaves its settings as they are.
fs::path oneFloppyMachine(const TempFolder& folder, const std::vector<std::pair<std::string, std::string>>& keys) {
  const fs::path profile = profileWithDistributionDisks(folder, keys);
  useSmallProgramDisks(profile);
  removeDriveB(profile);
  return profile;
}

// With one drive, each pass takes one change to the program disk and one to the working disk.
// Three passes therefore give the 6 changes that the installer announces before it starts copying.
TEST(FloppyInstallation, OntoOneWorkingDiskWithTheDiskChangesOfOneDrive) {
  TempFolder folder;
  const fs::path profile = oneFloppyMachine(folder, {});
  const AnsweredRun run =
      answerScreens(profile, kInstallMode,
                    {{"Begin Installation", "key Enter\n"},
                     {"KESTRIL DISK.", "disk A: WORK\nkey Enter\n"},  // the one-disk wording
                     {"You will have to change disks about 6", "key Enter\n"},
                     {"Please insert KESTRIL DISK 1 into drive A.", "disk A: KESTRIL1\nkey Enter\n"},
                     {"Please insert WORKING KESTRIL DISK 1 into drive A.", "disk A: WORK\nkey Enter\n"},
                     {"Installation Complete", "key Enter\n"}});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The closing text has to be there before the files are looked at; without it the checks below
  // would only repeat the same failure.
  ASSERT_TRUE(run.showed("At the Pantile desktop, insert WORKING")) << run.output;
  EXPECT_FALSE(run.showed("Floppy Installation"));  // one drive: no choice
  // K.PTA takes three passes; K.HLP and KCHECKS.DAT go with the last.
  EXPECT_EQ(run.timesShown("Please insert KESTRIL DISK 1 into drive A."), 3);
  // As many requests as for the program disk: 3 + 3 makes the announced 6.
  EXPECT_EQ(run.timesShown("Please insert WORKING KESTRIL DISK 1 into drive A."), 3);
  const fs::path work = profile / "disks" / "WORK";
  // K.PTA is written in pieces over the three passes, so comparing the whole content shows that
  // they were joined in order with nothing lost.
  EXPECT_EQ(readFile(work / "K.PTA"), smallProgram("K.PTA"));
  for (const char* name : {"K.HLP", "KCHECKS.DAT"})
    EXPECT_EQ(readFile(work / name), readFile(profile / "disks" / "KESTRIL1" / name)) << name;
  // Counts the directory entries: K.PTA, K.HLP and KCHECKS.DAT, and nothing besides them.
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 3);
  EXPECT_EQ(labelOf(profile, "WORK"), "TARGET");
}

// Offers a wrong disk at two points: the first working disk when the second is wanted, and
// KESTRIL1 when KESTRIL2 is wanted. Both times the same request has to come again before the right
// disk goes in.
TEST(FloppyInstallation, OntoTwoWorkingDisksUnderTheRunTimeDesktopWithWrongDisksRefused) {
  TempFolder folder;
  const fs::path profile = oneFloppyMachine(folder, {{"environment_flags", "0"}});
  // Where a request is listed twice, the entry marked 1 comes first and holds the wrong disk, and
  // the entry after it holds the right one.
  const AnsweredRun run = answerScreens(
      profile, kInstallMode,
      {{"Begin Installation", "key Enter\n"},
       {"KESTRIL DISK 1.", "disk A: WORK1\nkey Enter\n"},
       {"Two Disks Required", "key Enter\n"},
       {"KESTRIL DISK 2.", "disk A: WORK1\nkey Enter\n", 1},  // the first working disk again
       {"Wrong Disk", "key Enter\n"},
       {"KESTRIL DISK 2.", "disk A: WORK2\nkey Enter\n"},
       {"You will have to change disks about 12", "key Enter\n"},
       {"Please insert KESTRIL DISK 1 into drive A.", "disk A: KESTRIL1\nkey Enter\n"},
       {"Please insert KESTRIL DISK 2 into drive A.", "disk A: KESTRIL1\nkey Enter\n", 1},  // a wrong disk
       {"Please insert KESTRIL DISK 2 into drive A.", "disk A: KESTRIL2\nkey Enter\n"},
       {"Please insert WORKING KESTRIL DISK 1 into drive A.", "disk A: WORK1\nkey Enter\n"},
       {"Please insert WORKING KESTRIL DISK 2 into drive A.", "disk A: WORK2\nkey Enter\n"},
       {"Installation Complete", "key Enter\n"}});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The disk to start from is the first working disk, as K.EXE is on that one.
  ASSERT_TRUE(run.showed("To run Kestril, insert WORKING KESTRIL DISK 1 into drive A.")) << run.output;
  EXPECT_TRUE(run.showed("Please remove the disk labeled WORKING KESTRIL"));
  const fs::path work1 = profile / "disks" / "WORK1", work2 = profile / "disks" / "WORK2";
  // Two working disks get numbered labels, while a single one is plain TARGET.
  EXPECT_EQ(labelOf(profile, "WORK1"), "TARGET 1");
  EXPECT_EQ(labelOf(profile, "WORK2"), "TARGET 2");
  // The main program on the second working disk, the run-time desktop's
  // files and the launcher on the first.
  for (const char* name : {"K.PTA", "K.HLP", "KCHECKS.DAT"})
    EXPECT_EQ(readFile(work2 / name), readFile(profile / "disks" / "KESTRIL1" / name)) << name;
  EXPECT_EQ(std::distance(fs::directory_iterator(work2), fs::directory_iterator()), 3);
  for (const char* name : {"K.EXE", "PTGUF.RRS", "PTSETUP.ACC", "KRT.PTA", "PTHELP.ACC", "VAVER.RRS"})
    EXPECT_EQ(readFile(work1 / name), readFile(profile / "disks" / "KESTRIL2" / name)) << name;
  // The loop compares six files by content; the count covers the rest. Fourteen is also what the
  // hard disk gets from the second program disk: 13 run-time files and K.EXE.
  EXPECT_EQ(std::distance(fs::directory_iterator(work1), fs::directory_iterator()), 14);
  EXPECT_FALSE(fs::exists(work1 / "KVID.EXE"));
}

// KESTRIL2 already holds files, so it cannot serve as a working disk. Esc in the box that says so
// gives up the whole installation, not just this disk.
TEST(FloppyInstallation, ADiskThatIsNotBlankIsRefusedAndEscEndsTheInstallation) {
  TempFolder folder;
  const fs::path profile = oneFloppyMachine(folder, {});
  const AnsweredRun run = answerScreens(profile, kInstallMode,
                                        {{"Begin Installation", "key Enter\n"},
                                         {"Insert Formatted Disk", "disk A: KESTRIL2\nkey Enter\n", 1},
                                         {"The disk you just inserted does not have", "key Esc\n"},
                                         {"Incomplete installation. Please retry", "key Enter\n"}});
  // An abandoned installation also exits with 0, so only the text on the screen tells it from a
  // finished one.
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.showed("Incomplete installation. Please retry")) << run.output;
  // The refused disk keeps its own label, where an accepted one would now read TARGET.
  EXPECT_EQ(labelOf(profile, "KESTRIL2"), "DISK 2");
}

}  // namespace
}  // namespace kestril::test
