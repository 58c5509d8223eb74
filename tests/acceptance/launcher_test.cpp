// K.EXE: finding K.PTA on the current drive and starting it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own machine, made by a first run. The helpers then change its files and
// machine.ini, which has to happen before the run under test reads them.
class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    profile_ = folder_.path() / "machine";
    // With an empty script the run ends while the program still waits for input, which gives exit
    // code 3. A failure here keeps the test body from running.
    ASSERT_EQ(runHeadless(profile_, "").exitCode, 3);  // makes the profile
  }
  // Puts K.EXE (alone) into DIR of drive C: or of a floppy disk folder.
  void copyLauncherTo(const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy_file(binDir() / "K.EXE", folder / "K.EXE", fs::copy_options::overwrite_existing);
  }
  // Adds `line` directly below the section's header, or appends a new section if there is none. It
  // does not look for an existing line with the same key; replaceIniLine is for those.
  void setIni(const std::string& section, const std::string& line) {
    std::string ini = readFile(profile_ / "machine.ini");
    // Sections start a line; the comment block at the top names them too.
    const auto at = ini.find("\n[" + section + "]");
    if (at == std::string::npos) {
      ini += "\n[" + section + "]\n" + line + "\n";
    } else {
      // Searching from at + 1 skips the newline before the header and finds the one that ends it.
      ini.insert(ini.find('\n', at + 1) + 1, line + "\n");
    }
    writeFile(profile_ / "machine.ini", ini);
  }
  // Replaces the `key` line of a section (the section must exist).
  void replaceIniLine(const std::string& section, const std::string& key, const std::string& line) {
    std::string ini = readFile(profile_ / "machine.ini");
    const auto sectionAt = ini.find("\n[" + section + "]");
    ASSERT_NE(sectionAt, std::string::npos) << ini;
    // The newline and the space around the key make it match a whole key at the start of a line,
    // so "disk" does not match a longer name that begins or ends with it.
    const auto keyAt = ini.find("\n" + key + " ", sectionAt + 1);
    ASSERT_NE(keyAt, std::string::npos) << ini;
    // Replaces from the first character of the line up to its newline, which stays. A missing
    // section or key ends the helper earlier, with the file unchanged.
    ini.replace(keyAt + 1, ini.find('\n', keyAt + 1) - keyAt - 1, line);
    writeFile(profile_ / "machine.ini", ini);
  }
  TempFolder folder_;
  fs::path profile_;
};

// On a hard disk there is no other disk to ask for, so the launcher must not show the "Insert
// Disk" box that it shows on a floppy.
TEST_F(Launcher, InADirectoryWithoutKPtaShowsOnlyTheChangeDirectoryMessage) {
  copyLauncherTo(profile_ / "C" / "OTHER");
  const RunResult run = runHeadless(profile_, "snap\nkey Enter\n", {"--run", "C:\\OTHER\\K.EXE"});
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Problem")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[0], "Change to the directory containing the files K.EXE and K.PTA"))
      << run.lastScreen();
  EXPECT_FALSE(screenContains(run.screens[0], "Insert Disk"));
  EXPECT_EQ(run.exitCode, 0);
}

// The counterpart of the next test: without the starter's signature in the machine, the same start
// leads to the welcome box.
TEST_F(Launcher, StartedNormallyKPtaDoesNotEnterInstallMode) {
  const RunResult run = runHeadless(profile_, "snap\n");
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Welcome to Kestril")) << run.lastScreen();
  EXPECT_FALSE(screenContains(run.screens[0], "Installing"));
}

TEST_F(Launcher, StartedByTheInstallStarterPassesTheInstallToken) {
  // Puts the signature into the machine's settings, so the launcher finds it without the install
  // starter having run.
  setIni("machine", "install_starter_signature = 4B535452494E5354");
  const RunResult run = runHeadless(profile_, "snap\nkey Esc\nsnap\nkey Enter\n");
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  // The installer asks for the first program disk; Esc leaves it.
  EXPECT_TRUE(screenContains(run.screens[0], "Please insert KESTRIL DISK 1 into drive A.")) << run.lastScreen();
  EXPECT_FALSE(screenContains(run.screens[0], "Welcome to Kestril"));
  EXPECT_TRUE(screenContains(run.screens[1], "Incomplete installation. Please retry")) << run.lastScreen();
  EXPECT_EQ(run.exitCode, 0);
}

TEST_F(Launcher, OnAWorkingFloppyInDriveBThePromptNamesDriveB) {
  copyLauncherTo(profile_ / "disks" / "WORK1");
  // Drive B already has a disk line, so it is replaced; setIni would leave two.
  replaceIniLine("drive B", "disk", "disk = WORK1");
  const RunResult run = runHeadless(profile_, "snap\nkey Esc\n", {"--run", "B:\\K.EXE"});
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Insert Disk")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[0], "WORKING DISK 2 into drive B.")) << run.lastScreen();
  EXPECT_EQ(run.exitCode, 0);
}

// Needs no fixture, as the run makes its own profile. Here the message ends with exit code 1,
// while the launcher's own message boxes above end with 0.
TEST(MainProgram, AProgramPathWithoutABackslashEndsWithExitCodeOne) {
  TempFolder folder;
  const RunResult run = runHeadless(folder.path() / "machine", "snap\nkey Enter\n", {"--run", "K.PTA"});
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "K.PTA not found in current directory.")) << run.lastScreen();
  EXPECT_EQ(run.exitCode, 1);
}

}  // namespace
}  // namespace kestril::test
