// Entering, correcting and deleting transactions in the check register of
// a new account, and finding them again at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/acceptance/account_records.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// Past the welcome box, File / New by mouse: the account HOME with $123.45.
const std::string kSetUpHome = "key Enter\nclick 2 0\nclick 3 2\ntype home\nkey Tab\ntype 12345\nkey Enter\n";
const std::string kExitByMenu = "key F10\nkey End\nkey Enter\n";

// The new line starts in the date field; Tab leaves it as it is.
const std::string kEntries =
    "key Ctrl+R\n"
    "key Tab\ntype 101\nkey Tab\ntype Grocer\nkey Tab\ntype 4550\nkey Enter\n"       // a check
    "key Tab\nkey Tab\ntype Salary\nkey Tab\nkey Tab\nkey Tab\ntype 100000\nkey Enter\n"  // a deposit
    "key Tab\nkey Tab\ntype Power\nkey Tab\ntype 2000\nkey Enter\n"                   // a payment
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

bool rowShows(const std::string& row, const std::string& payee, const std::string& balance) {
  return row.find(payee) != std::string::npos && row.find(balance + "│") != std::string::npos;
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
  const std::vector<std::string> rows = rowsByPayee(run.screens[0]);
  ASSERT_EQ(rows.size(), 5u) << run.lastScreen();
  EXPECT_TRUE(rowShows(rows[0], "Books", "-12.34")) << run.lastScreen();
  EXPECT_TRUE(rowShows(rows[1], "Opening Balance", "111.11")) << run.lastScreen();
  EXPECT_TRUE(rowShows(rows[2], "Grocer", "65.61")) << run.lastScreen();
  EXPECT_TRUE(rowShows(rows[3], "Salary", "1,065.61")) << run.lastScreen();
  EXPECT_TRUE(rowShows(rows[4], "Power", "1,045.61")) << run.lastScreen();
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
  const std::vector<std::string> afterDelete = rowsByPayee(first.screens[2]);
  ASSERT_EQ(afterDelete.size(), 4u) << first.lastScreen();
  EXPECT_TRUE(rowShows(afterDelete[1], "Power", "-32.34")) << first.lastScreen();

  const RunResult second = runHeadless(profile, "key Ctrl+R\nsnap\nkey Esc\n" + kExitByMenu, {"--date", "2026-12-22"});
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(second.screens.size(), 1u) << second.output;
  const std::vector<std::string> rows = rowsByPayee(second.screens[0]);
  ASSERT_EQ(rows.size(), 4u) << second.lastScreen();
  EXPECT_TRUE(rowShows(rows[0], "Books", "-12.34")) << second.lastScreen();
  EXPECT_TRUE(rowShows(rows[1], "Power", "-32.34")) << second.lastScreen();
  EXPECT_TRUE(rowShows(rows[2], "Opening Balance", "91.11")) << second.lastScreen();
  EXPECT_TRUE(rowShows(rows[3], "Salary", "1,091.11")) << second.lastScreen();
  EXPECT_TRUE(screenContains(second.screens[0], "12/21│     │Power")) << second.lastScreen();
  EXPECT_TRUE(screenContains(second.screens[0], "Ending Balance:  $1,091.11")) << second.lastScreen();

  const std::map<std::string, int> expected = {
      {"Books", -1234}, {"Power", -2000}, {"Opening Balance", 12345}, {"Salary", 100000}};
  EXPECT_EQ(payeesOnDisk(profile / "C" / "KESTRIL" / "HOME.KCH"), expected);
}

}  // namespace
}  // namespace kestril::test
