// The start sequence once its recovery point is armed: a fatal error
// before the event loop runs ends the program.
#include "shell/app/start_sequence.h"

#include "tests/shell/program_fixture.h"

namespace kestril::test {
namespace {

using StartSequenceDeathTest = ProgramTest;

// Help at the Set Date question finds every file handle taken: "Too many
// files open" is fatal, and the start cannot go on.
TEST_F(StartSequenceDeathTest, AFatalErrorWhileStartingEndsWithCode1) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  writeFile(machine->dos().hostPath("C:\\KESTRIL\\K.PTA"), "program");
  writeHelpFile(std::vector<HelpScreen>(43, {10, 40, {{0, "Set Date"}}}));
  ASSERT_TRUE(machine->dos().setDate({1986, 6, 1, 0}));  // Set Date comes up
  Dos& dos = machine->dos();
  backend->pushStep(
      [&dos] {
        while (dos.open("con", OpenMode::Read).ok()) {}
      },
      Event::key(keys::F1));
  backend->pushStep({}, Event::key(keys::Enter));  // the fatal error's box
  EXPECT_EXIT(runMainProgram(*program, {"C:\\KESTRIL\\K.PTA"}), ::testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace kestril::test
