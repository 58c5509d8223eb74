// The Run File dialog: what it hands to the program it starts, and how it
// is cancelled.
#include <gtest/gtest.h>

#include "shell/app/program.h"
#include "shell/app/run_file.h"
#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

// Checks the argument line built for the started program, where an empty data file name gives an
// empty line without blank or carriage return, and drives the dialog with queued keys.
TEST(RunArgumentLine, IsABlankTheDataFileAndACarriageReturn) {
  EXPECT_EQ(runArgumentLine("HOME"), " HOME\r");
  EXPECT_EQ(runArgumentLine("A:\\DATA\\HOME.KCH"), " A:\\DATA\\HOME.KCH\r");
  EXPECT_EQ(runArgumentLine(""), "");
}

class RunFileDialog : public MachineTest {
 protected:
  RunFileDialog() : desktop(*machine), program(*machine, desktop) {}
  Desktop desktop;
  Program program;
};

TEST_F(RunFileDialog, EscAndAnEmptyProgramLeaveNothingToRun) {
  // Keys are queued first, because runFileCommand returns after the dialog has ended.
  backend->pushText("C:\\KESTRIL\\K.EXE");
  backend->pushKey(keys::Esc);
  runFileCommand(program);
  EXPECT_FALSE(program.programToRun);
  // Tab leaves the program field empty, so "HOME" goes into the next field and Enter confirms
  // without a program.
  backend->pushKey(keys::Tab);
  backend->pushText("HOME");
  backend->pushKey(keys::Enter);
  runFileCommand(program);
  EXPECT_FALSE(program.programToRun);
  EXPECT_TRUE(program.windows.isActive(program.windows.root())) << "the dialog is gone";
}

}  // namespace
}  // namespace kestril::test
