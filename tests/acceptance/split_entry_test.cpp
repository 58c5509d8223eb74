// Split transactions entered in the register as a user does it: the
// editor's remainder line, total mode from an untouched amount field, and
// SPLIT on the memo line of what was recorded, there after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// Payee and a payment of 100.00, then the split from the payee field:
// Groceries 60.00, and the cursor in the amount of the second line, Fuel.
const std::string kMarketSplit =
    "key Ctrl+R\nkey Tab\nkey Tab\ntype Market\nkey Tab\ntype 10000\nkey Shift+Tab\n"
    "key Ctrl+S\ntype Groceries\nkey Tab\ntype 6000\nkey Tab\ntype Fuel\nkey Tab\n";

class SplitEntry : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path profile = folder.path() / "machine";
};

TEST_F(SplitEntry, TheRemainderLineShowsWhatIsLeftAndTheSplitIsRecorded) {
  // 60.00 and 30.00 leave 10.00 on the third line.
  const std::string script =
      kSetUpHome + kMarketSplit + "type 3000\nkey Tab\nsnap\nkey Enter\nsnap\nkey Enter\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  // The cursor is on line 3, so the remainder shows on line 4.
  EXPECT_NE(lineWith(run.screens[0], " 4:").find("10.00"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(run.screens[1], "SPLIT"), "") << run.output;

  const RunResult again =
      runHeadless(profile, "key Ctrl+R\nkey Up\nkey Ctrl+S\nsnap\nkey Esc\nkey Esc\n" + kExitByMenu);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  ASSERT_EQ(again.screens.size(), 1u) << again.output;
  EXPECT_NE(lineWith(again.screens[0], "Groceries"), "") << again.output;
  EXPECT_NE(lineWith(again.screens[0], "Fuel"), "") << again.output;
}

TEST_F(SplitEntry, FindingASplitLinesMemoOpensTheEditorOnIt) {
  // A Find for the memo "fuel", which only the split's second line holds.
  const std::string script = kSetUpHome + kMarketSplit +
                             "type 4000\nkey Enter\nkey Enter\n"
                             "key Ctrl+F\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\ntype fuel\nkey Enter\nsnap\n"
                             "key Esc\nkey Esc\n" +
                             kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Split Transaction"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[0], " 2: Fuel"), "") << run.output;
}

TEST_F(SplitEntry, FromAnUntouchedPaymentFieldTheLinesSetThePayment) {
  const std::string script = kSetUpHome +
                             "key Ctrl+R\nkey Tab\nkey Tab\ntype Market\nkey Tab\n"
                             "key Ctrl+S\ntype Groceries\nkey Tab\ntype 2500\nkey Tab\ntype Fuel\nkey Tab\n"
                             "type 1500\nkey Tab\nkey Enter\nsnap\nkey Enter\nsnap\n" +
                             kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Market").find("40.00"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(run.screens[1], "Ending Balance:  $83.45"), "") << run.output;
}

TEST_F(SplitEntry, NoToLeavingTransactionTakesTheSplitMarkOffAtOnce) {
  // A Find for "zzz" that matches nothing, so that Find Next leaves the
  // line and then says "No Match" over the register as the line stands.
  const std::string noMatch = "key Ctrl+F\nkey Tab\ntype zzz\nkey Enter\nkey Enter\n";
  // Salary split into Rent 600.00, then left with No.
  const std::string splitSalary = "key Up\nkey Ctrl+S\ntype Rent\nkey Tab\ntype 60000\nkey Enter\nsnap\n";
  const std::string script = kHomeWithTwoItems + noMatch + splitSalary + "key Ctrl+N\nsnap\nkey Alt+N\nsnap\n" +
                             "key Enter\nkey Esc\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "SPLIT"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[1], "Leaving Transaction"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[2], "No matching items found."), "") << run.output;
  EXPECT_EQ(lineWith(run.screens[2], "SPLIT"), "") << run.output;
}

}  // namespace
}  // namespace kestril::test
