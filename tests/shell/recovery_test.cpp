// The return to the bare desktop after a failure.
#include "shell/app/event_loop.h"
#include "tests/shell/program_fixture.h"

namespace kestril::test {
namespace {

TEST_F(ProgramTest, ARecoveryTurnsHeaderCommitsBackOnAndClosesEveryWindow) {
  program->settings.headerCommitsOn = false;  // a bulk update was cut short
  Window* window = nullptr;
  program->windows.createWindow({.owner = &window, .rect = {1000, 1100, 3000, 880}, .title = "Test"});
  ASSERT_NE(window, nullptr);
  recoverToDesktop(*program);
  EXPECT_TRUE(program->settings.headerCommitsOn);
  EXPECT_EQ(window, nullptr);
}

}  // namespace
}  // namespace kestril::test
