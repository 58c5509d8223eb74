// Find, Find Next and Previous and Go to Date in the register as a user
// works them: the search goes round the register's ends, a search without
// a match says so and stays, and a date before the first or after the last
// transaction goes to the first or to the new one.
#include <gtest/gtest.h>

#include <string>

#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// In register order: Books (12/20), Opening Balance, Grocer, Salary, Power;
// the cursor then on the new transaction.
const std::string kEntries =
    "key Ctrl+R\n"
    "key Tab\ntype 101\nkey Tab\ntype Grocer\nkey Tab\ntype 4550\nkey Enter\n"
    "key Tab\nkey Tab\ntype Salary\nkey Tab\nkey Tab\nkey Tab\ntype 100000\nkey Enter\n"
    "key Tab\nkey Tab\ntype Power\nkey Tab\ntype 2000\nkey Enter\n"
    "type 1220\nkey Tab\ntype 100\nkey Tab\ntype Books\nkey Tab\ntype 1234\nkey Enter\n";

// The current row's column lines are double.
bool isCurrent(const std::vector<std::string>& screen, const std::string& payee) {
  return lineWith(screen, payee).find("\u2551" + payee) != std::string::npos;
}

TEST(FindEntry, FindNextAndPreviousGoRoundTheEnds) {
  TempFolder folder;
  // A payee pattern for every payee holding "er", searched backward (Enter).
  const std::string script = kSetUpHome + kEntries +
                             "key Ctrl+F\nkey Tab\ntype ..er..\nkey Enter\nsnap\n"                  // Power
                             "key Ctrl+P\nsnap\n"                                                   // Grocer
                             "key Ctrl+P\nsnap\n"                                                   // round to Power
                             "key Ctrl+N\nsnap\n"                                                   // round to Grocer
                             "key Ctrl+F\nkey Tab\ntype zzz\nkey Enter\nsnap\nkey Enter\nsnap\n" +  // no match
                             "key Esc\n" +
                             kExitByMenu;
  const RunResult run = runHeadless(folder.path() / "machine", script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 6u) << run.output;
  const char* expected[] = {"Power", "Grocer", "Power", "Grocer"};
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_TRUE(isCurrent(run.screens[i], expected[i])) << i << "\n" << run.output;
  EXPECT_NE(lineWith(run.screens[4], "No matching items found."), "") << run.output;
  EXPECT_TRUE(isCurrent(run.screens[5], "Grocer")) << run.output;
}

TEST(FindEntry, GoToDateBeforeTheFirstAndAfterTheLast) {
  TempFolder folder;
  const std::string script = kSetUpHome + kEntries +
                             "key Ctrl+G\ntype 010125\nkey Enter\nsnap\n"    // Books, the first
                             "key Ctrl+G\ntype 122126\nkey Enter\nsnap\n"    // Opening Balance, the first on 12/22
                             "key Ctrl+G\ntype 010127\nkey Enter\nsnap\n" +  // the new transaction
                             "key Esc\n" +
                             kExitByMenu;
  const RunResult run = runHeadless(folder.path() / "machine", script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_TRUE(isCurrent(run.screens[0], "Books")) << run.output;
  EXPECT_TRUE(isCurrent(run.screens[1], "Opening Balance")) << run.output;
  for (const char* payee : {"Books", "Opening Balance", "Grocer", "Salary", "Power"})
    EXPECT_FALSE(isCurrent(run.screens[2], payee)) << payee << "\n" << run.output;
}

}  // namespace
}  // namespace kestril::test
