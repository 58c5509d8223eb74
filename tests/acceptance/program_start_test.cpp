// Starting the system on a fresh machine and leaving it again, as a user
// sees it through the headless backend.
#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// Each string is looked for on its own in the first snapshot, so a changed line break in the box
// fails the test, but a changed order of lines does not.
const char* const kWelcomeLines[] = {
    "Welcome to Kestril",
    "Thank you for choosing Kestril.  We hope you",
    "like it.",
    "The first thing you should do to get started",
    "quickly is set up a new account.  To set up",
    "a new account:",
    "\u25A0 Select \"New\" from the File menu after",
    "you press the OK pushbutton below.  (To",
    "press the OK pushbutton, click on it with",
    "the mouse or press the Enter key.)",
};

// Enter closes the welcome box, Esc brings up the exit question and Alt+Y answers it. A snapshot
// precedes each key, so the three screens show the box, the bare desk and the question.
TEST(ProgramStart, FirstRunShowsWelcomeThenEscAsksToLeaveAndYesEnds) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult run = runHeadless(profile, "snap\nkey Enter\nsnap\nkey Esc\nsnap\nkey Alt+Y\n");
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  for (const char* line : kWelcomeLines)
    EXPECT_TRUE(screenContains(run.screens[0], line)) << line << "\n" << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "OK"));
  EXPECT_FALSE(screenContains(run.screens[1], "Welcome to Kestril")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[1], "File"));
  EXPECT_TRUE(screenContains(run.screens[2], "Leaving Kestril"));
  EXPECT_TRUE(screenContains(run.screens[2], "Do you want to exit Kestril?"));
  // Alt+Y is the script's last line: the program must end by itself on it, not for want of further
  // input.
  EXPECT_FALSE(run.scriptEnded());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(profile / "machine.ini"));
  EXPECT_TRUE(std::filesystem::exists(profile / "C" / "KESTRIL" / "K.PTA"));
}

TEST(ProgramStart, NoAtTheExitQuestionReturnsToWork) {
  TempFolder folder;
  const RunResult run = runHeadless(folder.path() / "machine", "key Enter\nkey Esc\nkey Alt+N\nsnap\n");
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_FALSE(screenContains(run.screens[0], "Leaving Kestril")) << run.lastScreen();
  EXPECT_TRUE(run.scriptEnded());
  EXPECT_EQ(run.exitCode, 3);
}

// The script holds no answer to a question. If Exit asked one, the program would wait for input,
// the script would run out and the exit code would be 3 instead of 0.
TEST(ProgramStart, ExitChosenFromTheMenuDoesNotAsk) {
  TempFolder folder;
  // F10 opens the File menu; End goes to its last item, Exit.
  const RunResult run = runHeadless(folder.path() / "machine", "key Enter\nkey F10\nkey End\nkey Enter\n");
  EXPECT_FALSE(run.scriptEnded()) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(ProgramStart, ScriptEndingWhileWaitingStopsLikeAPowerCut) {
  TempFolder folder;
  const RunResult run = runHeadless(folder.path() / "machine", "# nothing but a comment\n");
  EXPECT_TRUE(run.scriptEnded()) << run.output;
  EXPECT_EQ(run.exitCode, 3);
}

TEST(ProgramStart, TooManyComponentsEndsWithExitCodeOne) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_EQ(runHeadless(profile, "").exitCode, 3);  // makes the profile
  std::string ini = readFile(profile / "machine.ini");
  // The leading newline matches the key only at the start of a line, and the 1 added steps over
  // it. If the key is missing, npos + 1 wraps to 0, which the next check catches.
  const auto at = ini.find("\nuser_components") + 1;
  ASSERT_NE(at, 0u) << ini;
  // Replaces the whole line up to its newline, whatever value it held.
  ini.replace(at, ini.find('\n', at) - at, "user_components = 2");
  writeFile(profile / "machine.ini", ini);
  const RunResult run = runHeadless(profile, "snap\nkey Enter\n");
  ASSERT_FALSE(run.screens.empty()) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Cannot load Kestril: Too many user-defined")) << run.lastScreen();
  EXPECT_EQ(run.exitCode, 1);
}

}  // namespace
}  // namespace kestril::test
