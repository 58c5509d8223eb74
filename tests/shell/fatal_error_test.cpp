// Fatal and internal errors: shown, then back to the recovery point, or
// the end of the program when no point can take them.
#include "shell/app/program_failure.h"
#include "shell/framework/internal_error.h"
#include "tests/shell/program_fixture.h"

namespace kestril::test {
namespace {

// Follows internal and fatal errors from their box to their outcome. A negative internal error
// number only warns and returns. A positive one, like a fatal error, throws FatalError if the main
// recovery point is armed and the program is not exiting, and otherwise ends the process with code
// 1. The box waits for a key first, so each test queues Enter.
TEST_F(ProgramTest, ANegativeInternalErrorWarnsAndGoesOn) {
  program->mainRecoveryArmed = true;
  backend->pushKey(keys::Enter);
  // The sign only selects the behaviour: -502 is shown as T2502.
  internalError(*program, -502);
  EXPECT_TRUE(someWaitShowed("Internal Error T2502."));
  EXPECT_TRUE(someWaitShowed("Contact Orvane Customer Support."));
  EXPECT_TRUE(someWaitShowed("P R O B L E M"));
}

TEST_F(ProgramTest, APositiveInternalErrorReturnsToRecovery) {
  program->mainRecoveryArmed = true;
  backend->pushKey(keys::Enter);
  try {
    internalError(*program, 503);
    FAIL() << "no return to the recovery point";
  } catch (const FatalError& fatal) {
    EXPECT_EQ(fatal.text, "Internal Error T2503.");
  }
  EXPECT_TRUE(someWaitShowed("Internal Error T2503."));
}

TEST_F(ProgramTest, TooManyOpenFilesGoesThroughTheProgramsFatalError) {
  program->mainRecoveryArmed = true;
  backend->pushKey(keys::Enter);
  std::vector<CheckedFile> open;
  EXPECT_THROW(
      for (int i = 0; i < 40; ++i) {
        CheckedFile file;
        if (program->files.checkedCreate("C:\\KESTRIL\\F" + std::to_string(i) + ".DAT", file, true))
          open.push_back(file);
      },
      FatalError);
  for (CheckedFile& file : open) (void)program->files.checkedClose(file);
}

using FatalErrorDeathTest = ProgramTest;

TEST_F(FatalErrorDeathTest, WithoutRecoveryPointTheProgramEndsWithCode1) {
  // In this style the child process runs the test again from its start up to the statement that
  // should exit.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  backend->pushKey(keys::Enter);
  EXPECT_EXIT(fatalError(*program, "Out of memory."), ::testing::ExitedWithCode(1), "");
  program->mainRecoveryArmed = true;
  // While exiting, an armed recovery point no longer helps: 503, which threw above, now ends the
  // process.
  program->exiting = true;
  backend->pushKey(keys::Enter);
  EXPECT_EXIT(internalError(*program, 503), ::testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace kestril::test
