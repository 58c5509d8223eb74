// The run command in a real terminal: tmux runs ./kestril, the test reads
// the pane and types as a person would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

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
  // goes to the file `exitFile`.
  void start(const std::filesystem::path& profile, const std::filesystem::path& exitFile) {
    const std::string run = "cd '" KESTRIL_SOURCE_DIR "' && KESTRIL_BUILD_DIR='" + binDir().parent_path().string() +
                            "' ./kestril --profile '" + profile.string() + "' --date " + kTestDay + "; echo $? > '" +
                            exitFile.string() + "'; sleep 30";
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

TEST_F(Terminal, RunCommandShowsTheDesktopAndLeavesThroughTheExitQuestion) {
  const auto exitFile = folder_.path() / "exit-code";
  start(folder_.path() / "machine", exitFile);
  // The first screen may wait for ./kestril to bring the build up to date.
  ASSERT_TRUE(waitFor("Welcome to Kestril", 120)) << pane();
  const std::string first = pane();
  EXPECT_NE(first.find("File"), std::string::npos) << first;
  EXPECT_NE(first.find("Activities"), std::string::npos) << first;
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

}  // namespace
}  // namespace kestril::test
