// The mouse in the register: a click on another row goes there (leaving
// the line first) and reaches the field under the pointer; the scroll
// bar's arrow moves by a row.
#include <gtest/gtest.h>

#include <string>

#include "tests/acceptance/account_records.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// The screen rows of a new account's register: the opening balance and the
// new line; the scroll bar's up arrow.
constexpr const char* kClickOpeningPayee = "click 20 7\n";
constexpr const char* kClickNewLinePayee = "click 20 9\n";
constexpr const char* kClickScrollUp = "click 78 5\n";

TEST(RegisterMouse, ClicksMoveBetweenRowsAndIntoFields) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const std::string script = kSetUpHome + "key Ctrl+R\n" + kClickOpeningPayee + "type Start\n" + kClickNewLinePayee +
                             "snap\nkey Alt+Y\nsnap\n" + kClickScrollUp + "snap\nkey Esc\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script, {"--date", "2026-12-22"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Leaving Transaction"), "") << run.output;
  // Recorded, and the new line is current (its row framed by double lines).
  EXPECT_NE(lineWith(run.screens[1], "│Start "), "") << run.output;
  EXPECT_NE(lineWith(run.screens[2], "║Start "), "") << run.lastScreen();
  const std::vector<DiskTransaction> records = transactionsOnDisk(kestrilFolder(profile) / "HOME.KCH");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].payee, "Start");
  EXPECT_EQ(records[0].amount, 12345);
}

}  // namespace
}  // namespace kestril::test
