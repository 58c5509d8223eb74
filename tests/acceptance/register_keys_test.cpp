// The keys of the register line: Tab over the year, the check-number
// steps, deleting and recording the new line, a postdated transaction.
#include <gtest/gtest.h>

#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST(RegisterKeys, TheLineFieldsTheirKeysAndThePostdatedBoundary) {
  TempFolder folder;
  const std::string script =
      kSetUpHome +
      "key Ctrl+R\n"
      // "+" in an empty Num of a new account gives 101; Tab from the
      // deposit goes to the memo, Shift+Tab from the memo back.
      "key Tab\ntype +\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\ntype note\n"
      "key Shift+Tab\ntype 5\nkey Enter\nsnap\n"
      // "-" on 1 gives 1001; deleting the new line keeps only its date.
      "key Tab\ntype 1\ntype -\nkey Tab\ntype Gone\nsnap\nkey Ctrl+D\nsnap\nkey Alt+Y\nsnap\n"
      // Enter on the blank new line asks first.
      "key Enter\nsnap\nkey Alt+N\n"
      // A payment dated tomorrow, from the payee field the delete left the cursor in.
      "key Shift+Tab\nkey Shift+Tab\ntype +\nkey Tab\nkey Tab\ntype Rent\nkey Tab\ntype 50000\nkey Enter\nsnap\n";
  const RunResult run = runHeadless(folder.path() / "machine", script, {"--date", "2026-12-22"});
  ASSERT_EQ(run.screens.size(), 6u) << run.output;

  const auto& recorded = run.screens[0];
  EXPECT_NE(lineWith(recorded, "12/22│101  │").find(".05│"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(recorded, "note").find("  2026│"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(recorded, "Ending Balance:  $123.50"), "") << run.output;

  EXPECT_NE(lineWith(run.screens[1], "1001"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[2], "Deleting Transaction"), "") << run.output;
  EXPECT_EQ(lineWith(run.screens[3], "1001"), "") << run.output;
  EXPECT_EQ(lineWith(run.screens[3], "Gone"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[4], "Item is Blank"), "") << run.output;

  const auto& postdated = run.screens[5];
  EXPECT_NE(lineWith(postdated, "12/23│     │Rent").find("-376.50│"), std::string::npos) << run.lastScreen();
  EXPECT_NE(lineWith(postdated, "Current Balance: $123.50"), "") << run.lastScreen();
  EXPECT_NE(lineWith(postdated, "Ending Balance:  $-376.50"), "") << run.lastScreen();
  // The line under the last row dated today is an underline of its cells
  // (the terminal test sees it): the row's memo line keeps its characters.
  EXPECT_NE(lineWith(postdated, "note")
                .find("  2026│     │note" + repeated(" ", 24) + "│" + repeated(" ", 10) + "│ │" + repeated(" ", 10) +
                      "│" + repeated(" ", 10) + "│"),
            std::string::npos)
      << run.lastScreen();
}

TEST(RegisterKeys, ClosingAChangedLineAsksAndCancelKeepsTheRegisterOpen) {
  TempFolder folder;
  // Up to the opening balance, a new payee, then Esc: Cancel, and again: No.
  const std::string script = kSetUpHome +
                             "key Ctrl+R\nkey Up\nkey Tab\nkey Tab\ntype Start\nkey Esc\nsnap\nkey Esc\nsnap\n"
                             "key Esc\nkey Alt+N\nsnap\nkey Ctrl+R\nsnap\n";
  const RunResult run = runHeadless(folder.path() / "machine", script, {"--date", "2026-12-22"});
  ASSERT_EQ(run.screens.size(), 4u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Leaving Transaction"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[1], "\u2551Start"), "") << run.output;
  EXPECT_EQ(lineWith(run.screens[2], "PAYEE/MEMO"), "") << "the register closed\n" << run.output;
  EXPECT_NE(lineWith(run.screens[3], "Opening Balance"), "") << run.lastScreen();
  EXPECT_EQ(lineWith(run.screens[3], "Start"), "") << run.lastScreen();
}

}  // namespace
}  // namespace kestril::test
