// The run command in a real terminal: tmux runs ./kestril, the test reads
// the pane and types as a person would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/small_host_machine.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

std::string capture(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

class Terminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    session_ = "kestril-test-" + std::to_string(::getpid());
  }
  void TearDown() override {
    if (!session_.empty()) (void)std::system(("tmux kill-session -t " + session_ + " 2>/dev/null").c_str());
  }
  std::string pane() { return capture("tmux capture-pane -p -t " + session_ + " 2>/dev/null"); }
  // The pane with the escape sequences of its colours and attributes.
  std::string paneLook() { return capture("tmux capture-pane -e -p -t " + session_ + " 2>/dev/null"); }
  std::vector<std::string> paneLines() {
    std::vector<std::string> lines;
    std::istringstream text(pane());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }
  void typeText(const std::string& text) { keys("-l '" + text + "'"); }
  void resize(int columns, int rows) {
    (void)std::system(
        ("tmux resize-window -t " + session_ + " -x " + std::to_string(columns) + " -y " + std::to_string(rows))
            .c_str());
  }
  void keys(const std::string& keys) { (void)std::system(("tmux send-keys -t " + session_ + " " + keys).c_str()); }
  // Waits until the pane shows `text`, for at most `seconds`.
  bool waitFor(const std::string& text, int seconds = 20) {
    for (int i = 0; i < seconds * 10; ++i) {
      if (pane().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  // Starts ./kestril on `profile` in a pane of 100 x 30; the exit code
  // goes to the file `exitFile`. `environment` is put in front of the
  // command ("NO_COLOR=1 ").
  void start(const std::filesystem::path& profile, const std::filesystem::path& exitFile,
             const std::string& environment = "") {
    const std::string run = "cd '" KESTRIL_SOURCE_DIR "' && " + environment + "KESTRIL_BUILD_DIR='" +
                            binDir().parent_path().string() + "' ./kestril --profile '" + profile.string() +
                            "' --date " + kTestDay + "; echo $? > '" + exitFile.string() + "'; sleep 30";
    const std::string command = "tmux new-session -d -s " + session_ + " -x 100 -y 30 \"" + run + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  bool waitForFile(const std::filesystem::path& file) {
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return std::filesystem::exists(file);
  }
  std::string session_;
  TempFolder folder_;
};

// An escape sequence that sets a background colour (40-47, 100-107, or
// from the 256-colour table).
const std::regex kBackgroundColour("\x1b\\[([0-9;]*;)?(4[0-7]|10[0-7]|48;5;[0-9]+)[;m]");
const std::regex kUnderline("\x1b\\[([0-9;]*;)?4[;m]");

TEST_F(Terminal, RunCommandShowsTheDesktopAndLeavesThroughTheExitQuestion) {
  const auto exitFile = folder_.path() / "exit-code";
  start(folder_.path() / "machine", exitFile);
  // The first screen may wait for ./kestril to bring the build up to date.
  ASSERT_TRUE(waitFor("Welcome to Kestril", 120)) << pane();
  const std::string first = pane();
  EXPECT_NE(first.find("File"), std::string::npos) << first;
  EXPECT_NE(first.find("Activities"), std::string::npos) << first;
  // The 80 x 25 screen in the middle of the 100 x 30 pane: the menu bar on
  // its third line, ten columns in; the disk dialog's key under the screen.
  const std::vector<std::string> lines = paneLines();
  ASSERT_GT(lines.size(), 27u) << first;
  EXPECT_EQ(lines[0].find_first_not_of(' '), std::string::npos) << first;
  EXPECT_EQ(lines[2].find("File"), 12u) << first;
  EXPECT_NE(lines[27].find("F12: disk drives"), std::string::npos) << first;
  // In colour: the desktop, the box and its button have backgrounds of their own.
  EXPECT_TRUE(std::regex_search(paneLook(), kBackgroundColour)) << paneLook();
  // A terminal too small for the screen says so; made large again, it shows
  // the screen as it was.
  resize(60, 20);
  ASSERT_TRUE(waitFor("Kestril needs a terminal of at least 80 x 25")) << pane();
  resize(100, 30);
  ASSERT_TRUE(waitFor("Welcome to Kestril")) << pane();
  keys("Enter");
  keys("Escape");
  ASSERT_TRUE(waitFor("Do you want to exit Kestril?")) << pane();
  keys("M-y");
  ASSERT_TRUE(waitForFile(exitFile)) << pane();
  EXPECT_EQ(readFile(exitFile), "0\n");
}

TEST_F(Terminal, TheCompactDriversGraphicsScreenShowsInBraille) {
  const auto exitFile = folder_.path() / "exit-code";
  const auto profile = smallHostMachine(folder_, {}, DriverFile::Built);
  start(profile, exitFile);
  // Braille characters are U+2801 to U+28FF: "\xE2\xA0\x81" and on in UTF-8.
  ASSERT_TRUE(waitFor("\xE2\xA0", 120) || waitFor("\xE2\xA1") || waitFor("\xE2\xA2") || waitFor("\xE2\xA3")) << pane();
  EXPECT_EQ(pane().find("Welcome to Kestril"), std::string::npos) << pane();
  keys("Enter");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  keys("Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  keys("M-y");
  ASSERT_TRUE(waitForFile(exitFile)) << pane();
  // KVID.EXE at the end is the headless video driver tests' to check.
  EXPECT_EQ(readFile(exitFile), "0\n");
}

// With NO_COLOR the screen is in one colour: no colour at all, and the
// edit fields of a dialog underlined to show where they are.
TEST_F(Terminal, NoColourShowsOneColourWithUnderlinedFields) {
  const auto exitFile = folder_.path() / "exit-code";
  start(folder_.path() / "machine", exitFile, "NO_COLOR=1 ");
  ASSERT_TRUE(waitFor("Welcome to Kestril", 120)) << pane();
  keys("Enter");
  keys("F10");
  keys("Enter");
  ASSERT_TRUE(waitFor("Set Up Bank Account")) << pane();
  const std::string look = paneLook();
  EXPECT_FALSE(std::regex_search(look, kBackgroundColour)) << look;
  EXPECT_TRUE(std::regex_search(look, kUnderline)) << look;
  keys("Escape");
  keys("Escape");
  ASSERT_TRUE(waitFor("Do you want to exit Kestril?")) << pane();
  keys("Enter");
  ASSERT_TRUE(waitForFile(exitFile)) << pane();
  EXPECT_EQ(readFile(exitFile), "0\n");
}

// File / Open of drive A: without a disk: F12 makes a blank disk and puts it
// in, and Retry lists the drive.
TEST_F(Terminal, TheDiskDialogPutsADiskIntoTheDrive) {
  const auto exitFile = folder_.path() / "exit-code";
  const auto profile = folder_.path() / "machine";
  start(profile, exitFile);
  ASSERT_TRUE(waitFor("Welcome to Kestril", 120)) << pane();
  keys("Enter");
  keys("F10");
  keys("Down");
  keys("Enter");
  ASSERT_TRUE(waitFor("Select Bank Account to Open")) << pane();
  typeText("A:");
  keys("Enter");
  ASSERT_TRUE(waitFor("Drive door is open or disk is unreadable.")) << pane();
  keys("F12");
  ASSERT_TRUE(waitFor("Disk drives of the machine")) << pane();
  keys("n");
  typeText("work1");
  keys("Enter");
  ASSERT_TRUE(waitFor("Its label: WORK1")) << pane();
  keys("Enter");
  keys("Enter");
  ASSERT_TRUE(waitFor("work1 is in drive A:.")) << pane();
  keys("Escape");
  ASSERT_TRUE(waitFor("<Retry>")) << pane();
  keys("Enter");
  ASSERT_TRUE(waitFor("A:\\")) << pane();
  EXPECT_EQ(pane().find("Drive door is open"), std::string::npos) << pane();
  EXPECT_NE(readFile(profile / "machine.ini").find("[drive A]\ntype = floppy\ndisk = work1"), std::string::npos)
      << readFile(profile / "machine.ini");
}

// The line under the last row dated today is an underline along that row;
// the row after it, dated tomorrow, is in the postdated colour.
TEST_F(Terminal, ThePostdatedBoundaryUnderlinesTheRow) {
  const auto exitFile = folder_.path() / "exit-code";
  const auto profile = folder_.path() / "machine";
  const std::string tomorrowsRent = "key Ctrl+R\ntype +\nkey Tab\nkey Tab\ntype Rent\nkey Tab\ntype 50.\nkey Enter\n";
  ASSERT_EQ(runHeadless(profile, kSetUpHome + tomorrowsRent + kExitByMenu).exitCode, 0);
  start(profile, exitFile);
  ASSERT_TRUE(waitFor("Rent", 120)) << pane();
  std::vector<std::string> looks;
  std::istringstream text(paneLook());
  for (std::string line; std::getline(text, line);) looks.push_back(line);
  const std::vector<std::string> lines = paneLines();
  std::size_t rent = 0;
  while (rent < lines.size() && lines[rent].find("Rent") == std::string::npos) ++rent;
  ASSERT_LT(rent, looks.size()) << pane();
  EXPECT_TRUE(std::regex_search(looks[rent - 1], kUnderline)) << looks[rent - 1];
  EXPECT_NE(lines[rent - 1].find("2026"), std::string::npos) << pane();
  EXPECT_FALSE(std::regex_search(looks[rent], kUnderline)) << looks[rent];
}

}  // namespace
}  // namespace kestril::test
