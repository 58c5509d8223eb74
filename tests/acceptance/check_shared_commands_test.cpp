// The register's commands on the write-checks screen: Split Transaction
// with "SPLIT" on the check and in the register, the memo's @Category
// check, and Find among the checks to print.
#include <gtest/gtest.h>

#include "tests/acceptance/check_writer.h"
#include "tests/acceptance/screen_lines.h"

namespace kestril::test {
namespace {

TEST_F(CheckWriter, ASplitCheckShowsSplitAndIsRecordedWithItsLines) {
  // 100.00 split into Groceries 60.00 and Fuel 40.00 from the payee field.
  const RunResult r =
      run("key Ctrl+W\ntype Market\nkey Tab\ntype 10000\nkey Shift+Tab\n"
          "key Ctrl+S\ntype Groceries\nkey Tab\ntype 6000\nkey Tab\ntype Fuel\nkey Tab\ntype 4000\nkey Enter\nsnap\n"
          "key Enter\nkey Esc\nkey Ctrl+R\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "MEMO").find("SPLIT"), std::string::npos) << r.output;
  EXPECT_NE(lineWith(r.screens[1], "│*****│Market"), "") << r.lastScreen();
  EXPECT_NE(lineWith(r.screens[1], "SPLIT"), "") << r.lastScreen();
}

TEST_F(CheckWriter, TheMemosCategoryIsCheckedAsItIsLeft) {
  const RunResult r = run(checkUpToMemo("Landlord", "50000") + "type @Rent\nkey Tab\nsnap\nkey Esc\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_GE(r.screens.size(), 1u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "@Category Not Found"), "") << r.output;
}

TEST_F(CheckWriter, FindLandsOnACheckToPrint) {
  // From the blank check, backwards for the payee "alpha".
  const RunResult r = run(checksFor({"Alpha", "Beta"}) +
                          "key Ctrl+F\nsnap\nkey Tab\ntype alpha\nkey Enter\nsnap\n"
                          "key Ctrl+N\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 3u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Transaction to Find"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "ORDER OF  Alpha"), "") << r.output;
  // Find Next wraps around to the same check: the only match.
  EXPECT_NE(lineWith(r.screens[2], "ORDER OF  Alpha"), "") << r.output;
}

}  // namespace
}  // namespace kestril::test
