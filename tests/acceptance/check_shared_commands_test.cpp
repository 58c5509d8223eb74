// The register's commands on the write-checks screen: Split Transaction
// with "SPLIT" on the check and in the register, the memo's @Category
// check and requirement, Memorize Transaction's highlight, and Find among
// the checks to print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_F(CheckWriter, CancelOnCategoryRequiredPutsTheCursorInTheMemo) {
  // Enter in the amount field; after Cancel the typing goes into the memo.
  const RunResult r = run(kRequireCategory + "key Ctrl+W\ntype Landlord\nkey Tab\ntype 50000\nkey Enter\nsnap\n" +
                          "key Esc\ntype monthly\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "@Category Required"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "MEMO monthly"), "") << r.lastScreen();
  EXPECT_NE(lineWith(r.screens[1], "ORDER OF  Landlord").find("500.00"), std::string::npos) << r.lastScreen();
}

TEST_F(CheckWriter, YesOnCategoryRequiredPutsTheCategoryAtTheMemosStart) {
  // Housing memorized in the register; Yes with the cursor behind "monthly"
  // opens the list at its start and keeps the memo's word.
  const RunResult r =
      run(kRequireCategory + "key Ctrl+R\nkey Ctrl+L\ntype Housing\nkey Enter\n" + checkUpToMemo("Landlord", "50000") +
          "type monthly\nkey Enter\nsnap\nkey Alt+Y\nkey Enter\nkey Esc\nkey Ctrl+R\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "@Category Required"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "│*****│Landlord"), "") << r.lastScreen();
  EXPECT_NE(lineWith(r.screens[1], "│@Housing monthly "), "") << r.lastScreen();
}

TEST_F(CheckWriter, TheFieldsBeingMemorizedShowHighlightedUntilItIsDone) {
  // Payee, amount, address lines 1 and 2, the message and the memo; the
  // confirmation box covers the message's start.
  const RunResult r =
      run("key Ctrl+W\ntype Landlord\nkey Tab\ntype 90000\nkey Tab\ntype Landlord Ltd\nkey Tab\ntype Hand delivery\n"
          "key Tab\ntype Main St 4\nkey Tab\nkey Tab\nkey Tab\nkey Tab\ntype rent\n"
          "key Ctrl+M\nsnap\nlook\nkey Enter\nlook\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 1u) << r.output;
  ASSERT_EQ(r.looks.size(), 2u) << r.output;
  const std::vector<std::string>& screen = r.screens[0];
  EXPECT_NE(lineWith(screen, "The marked information is"), "") << r.output;
  // The look of the cells of `text` (on the first line holding it), or of
  // the cells `linesBelow` lines under them.
  struct Cells {
    std::string text;
    std::size_t linesBelow = 0;
  };
  const auto look = [&](std::size_t at, const Cells& cells) {
    for (std::size_t row = 0; row < screen.size(); ++row) {
      const int column = columnOf(screen[row], cells.text);
      if (column >= 0)
        return r.looks[at][row + cells.linesBelow].substr(static_cast<std::size_t>(column), cells.text.size());
    }
    return std::string("not on the screen");
  };
  const auto all = [](const Cells& cells, char attribute) { return std::string(cells.text.size(), attribute); };
  const std::vector<Cells> memorized = {{"Landlord"}, {"900.00"},    {"Landlord Ltd"},
                                        {"delivery"}, {"Main St 4"}, {"rent"}};
  for (const Cells& cells : memorized) {
    EXPECT_EQ(look(0, cells), all(cells, 'H')) << cells.text;
    EXPECT_EQ(look(1, cells), all(cells, '.')) << cells.text << ", memorized";
  }
  // The date, the words and the empty address line 3 take no part.
  for (const Cells& cells : {Cells{"12/22/26"}, Cells{"Nine Hundred"}, Cells{"Main St 4", 1}})
    EXPECT_EQ(look(0, cells), all(cells, '.')) << cells.text;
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
