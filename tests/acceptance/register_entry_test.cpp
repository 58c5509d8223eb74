// Entering, correcting and deleting transactions in the check register of
// a new account, and finding them again at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/acceptance/account_records.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// The new line starts in the date field; Tab leaves it as it is.
const std::string kEntries =
    "key Ctrl+R\n"
    "key Tab\ntype 101\nkey Tab\ntype Grocer\nkey Tab\ntype 4550\nkey Enter\n"            // a check
    "key Tab\nkey Tab\ntype Salary\nkey Tab\nkey Tab\nkey Tab\ntype 100000\nkey Enter\n"  // a deposit
    "key Tab\nkey Tab\ntype Power\nkey Tab\ntype 2000\nkey Enter\n"                       // a payment
    "type 1220\nkey Tab\ntype 100\nkey Tab\ntype Books\nkey Tab\ntype 1234\nkey Enter\n"  // an earlier day
    "snap\n";

// The register rows (first text lines) in screen order, by payee: the line
// text from the payee column on.
std::vector<std::string> rowsByPayee(const std::vector<std::string>& screen) {
  std::vector<std::string> rows;
  for (const std::string& line : screen)
    for (const char* payee : {"Books", "Power", "Opening Balance", "Grocer", "Salary"})
      if (line.find(payee) != std::string::npos) rows.push_back(line);
  return rows;
}

// The current row's column lines are double.
bool rowShows(const std::string& row, const std::string& payee, const std::string& balance) {
  const bool balanceShown =
      row.find(balance + "│") != std::string::npos || row.find(balance + "║") != std::string::npos;
  return row.find(payee) != std::string::npos && balanceShown;
}

// The rows of the snapshot show these payees with these running balances, in this order.
void expectRows(const RunResult& run, const std::vector<std::string>& screen,
                const std::vector<std::pair<std::string, std::string>>& expected) {
  const std::vector<std::string> rows = rowsByPayee(screen);
  ASSERT_EQ(rows.size(), expected.size()) << run.output;
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_TRUE(rowShows(rows[i], expected[i].first, expected[i].second)) << "row " << i << "\n" << run.output;
}

// The transaction records of the data file: payee to amount.
std::map<std::string, int> payeesOnDisk(const std::filesystem::path& dataFile) {
  std::map<std::string, int> found;
  for (const DiskTransaction& t : transactionsOnDisk(dataFile)) found[t.payee] = t.amount;
  return found;
}

class RegisterEntry : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path profile = folder.path() / "machine";
};

TEST_F(RegisterEntry, EntriesShowInRegisterOrderWithRunningBalances) {
  const RunResult run = runHeadless(profile, kSetUpHome + kEntries, {"--date", "2026-12-22"});
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  expectRows(run, run.screens[0],
             {{"Books", "-12.34"},
              {"Opening Balance", "111.11"},
              {"Grocer", "65.61"},
              {"Salary", "1,065.61"},
              {"Power", "1,045.61"}});
  EXPECT_TRUE(screenContains(run.screens[0], "Ending Balance:  $1,045.61")) << run.lastScreen();
  EXPECT_TRUE(screenContains(run.screens[0], "12/20│100  │Books")) << run.lastScreen();
}

TEST_F(RegisterEntry, AMovedAndADeletedTransactionStayThatWayAfterARestart) {
  // Power's date becomes 12/21 (it moves up), then Grocer is deleted.
  const std::string edits =
      "key Up\ntype 1221\nkey Enter\n"
      "key Down\nkey Down\nkey Ctrl+D\nsnap\nkey Alt+Y\nsnap\nkey Esc\n";
  const RunResult first = runHeadless(profile, kSetUpHome + kEntries + edits + kExitByMenu, {"--date", "2026-12-22"});
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(first.screens.size(), 3u) << first.output;
  EXPECT_TRUE(screenContains(first.screens[1], "Deleting Transaction")) << first.output;
  const std::vector<std::pair<std::string, std::string>> after = {
      {"Books", "-12.34"}, {"Power", "-32.34"}, {"Opening Balance", "91.11"}, {"Salary", "1,091.11"}};
  expectRows(first, first.screens[2], after);

  const RunResult second = runHeadless(profile, "key Ctrl+R\nsnap\nkey Esc\n" + kExitByMenu, {"--date", "2026-12-22"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(second.screens.size(), 1u) << second.output;
  expectRows(second, second.screens[0], after);
  EXPECT_TRUE(screenContains(second.screens[0], "12/21│     │Power")) << second.lastScreen();
  EXPECT_TRUE(screenContains(second.screens[0], "Ending Balance:  $1,091.11")) << second.lastScreen();

  const std::map<std::string, int> expected = {
      {"Books", -1234}, {"Power", -2000}, {"Opening Balance", 12345}, {"Salary", 100000}};
  EXPECT_EQ(payeesOnDisk(kestrilFolder(profile) / "HOME.KCH"), expected);
}

}  // namespace
}  // namespace kestril::test
