// What a new user meets in the first minutes: Enter on the highlighted
// button of a question, amounts typed with a point, a drive without a disk
// in File / Open, and a new transaction typed but not recorded when the
// program or the account is left. Keys in, the last screen and the account
// file out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/acceptance/account_records.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// The new line's payee, typed after the date and Num fields.
const std::string kRentOnTheNewLine = "key Ctrl+R\nkey Tab\nkey Tab\ntype Rent\n";
const DiskTransaction kOpening{"Opening Balance", 12345};

struct NewUserCase {
  const char* what;
  std::string script;  // run on HOME, which opens in the register
  int exitCode;        // 0: left through the exit sequence; 3: the script ran out
  std::vector<DiskTransaction> onDisk;
  std::string shown;     // on the last snapshot
  std::string notShown;  // nor this ("" for none)
};

const NewUserCase kCases[] = {
    // The opening balance is reconciled: a warning comes first.
    {"Enter on the highlighted Yes deletes the transaction",
     "key Ctrl+R\nkey Up\nkey Ctrl+D\nkey Enter\nkey Enter\nsnap\n",
     3,
     {},
     "Ending Balance:  $.00",
     "Deleting Transaction"},
    {"Enter on the highlighted Yes leaves Kestril",
     "key Esc\nkey Esc\nsnap\nkey Enter\n",
     0,
     {kOpening},
     "Do you want to exit Kestril?",
     ""},
    {"Enter on a blank new line asks, and Enter on the highlighted No goes back to editing",
     "key Enter\nkey Enter\nsnap\n",
     3,
     {kOpening},
     "Ending Balance:  $123.45",
     "Item is Blank"},
    {"Enter on the highlighted Yes saves the changed line",
     "key Ctrl+R\nkey Up\nkey Tab\nkey Tab\ntype Start\nkey Ctrl+End\nkey Enter\nsnap\n",
     3,
     {{"Start", 12345}},
     "Start",
     "Leaving Transaction"},
    {"A point ends the dollars; digits alone fill from the cents",
     kRentOnTheNewLine + "key Tab\ntype 300.\nkey Enter\n" +
         "key Tab\nkey Tab\ntype Pay\nkey Tab\nkey Tab\nkey Tab\ntype 12.5\nkey Enter\n" +
         "key Tab\nkey Tab\ntype Fee\nkey Tab\ntype 300\nkey Enter\nsnap\n",
     3,
     {kOpening, {"Rent", -30000}, {"Pay", 1250}, {"Fee", -300}},
     "Ending Balance:  $-167.05",
     ""},
    {"Cancel gives up listing a drive without a disk",
     kOpenByMenu + "type A:\nkey Enter\nsnap\nkey Tab\nkey Enter\nsnap\n",
     3,
     {kOpening},
     "C:\\KESTRIL",
     "Drive door is open"},
    {"Retry lists the drive once a disk is in",
     kOpenByMenu + "type A:\nkey Enter\ndisk A: data\nkey Enter\nsnap\n",
     3,
     {kOpening},
     "A:\\",
     "Drive door is open"},
    {"Exit asks about the new line the register kept: Yes records it",
     kRentOnTheNewLine + "key Esc\n" + kExitByMenu + "snap\nkey Enter\n",
     0,
     {kOpening, {"Rent", 0}},
     "Leaving Transaction",
     ""},
    {"No drops it",
     kRentOnTheNewLine + "key Esc\n" + kExitByMenu + "snap\nkey Alt+N\n",
     0,
     {kOpening},
     "Leaving Transaction",
     ""},
    {"Cancel goes back to it",
     kRentOnTheNewLine + "key Esc\n" + kExitByMenu + "key Esc\nsnap\n",
     3,
     {kOpening},
     "\u2551Rent",
     "Leaving Transaction"},
    {"Opening an account asks about the new line being typed",
     kRentOnTheNewLine + kOpenByMenu + "snap\nkey Alt+Y\nsnap\n",
     3,
     {kOpening, {"Rent", 0}},
     "Select Bank Account to Open",
     "Leaving Transaction"},
    {"Closing the register alone keeps the new line without asking",
     kRentOnTheNewLine + "key Esc\nkey Ctrl+R\nsnap\n",
     3,
     {kOpening},
     "\u2551Rent",
     "Leaving Transaction"},
};

TEST(NewUser, FirstMinutes) {
  for (const NewUserCase& c : kCases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const auto profile = folder.path() / "machine";
    ASSERT_EQ(runHeadless(profile, kSetUpHome + kExitByMenu).exitCode, 0);
    const RunResult run = runHeadless(profile, c.script);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    if (run.screens.empty()) {
      ADD_FAILURE() << run.output;
      continue;
    }
    EXPECT_NE(lineWith(run.screens.back(), c.shown), "") << run.lastScreen();
    if (!c.notShown.empty()) {
      EXPECT_EQ(lineWith(run.screens.back(), c.notShown), "") << run.lastScreen();
    }
    const std::vector<DiskTransaction> records = transactionsOnDisk(kestrilFolder(profile) / "HOME.KCH");
    EXPECT_EQ(records.size(), c.onDisk.size()) << run.lastScreen();
    for (std::size_t i = 0; i < std::min(records.size(), c.onDisk.size()); ++i) {
      EXPECT_EQ(records[i].payee, c.onDisk[i].payee) << i;
      EXPECT_EQ(records[i].amount, c.onDisk[i].amount) << i;
    }
  }
}

}  // namespace
}  // namespace kestril::test
