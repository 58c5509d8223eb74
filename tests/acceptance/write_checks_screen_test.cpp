// The write-checks screen's rules as the user meets them: the blank
// check's question on Enter (never on "Accept"), what is typed on the
// blank check waiting while other checks show, the steps among the checks
// to print, the leaving and deleting confirmations, the payee copied into
// the address, and the message line shown only when the option is on or
// the check has one.
#include <gtest/gtest.h>

#include "tests/acceptance/check_writer.h"
#include "tests/acceptance/screen_lines.h"

namespace kestril::test {
namespace {

const std::string kToRegister = "key Esc\nkey Ctrl+R\nsnap\nkey Esc\n";
// The "Accept" button of the check picture.
const std::string kClickAccept = "click 65 18\n";

TEST_F(CheckWriter, EnterOnABlankCheckAsksFirstAndAcceptDoesNot) {
  const RunResult r =
      run("key Ctrl+W\nkey Enter\nsnap\nkey Alt+N\n" + kToRegister + "key Ctrl+W\n" + kClickAccept + kToRegister);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 3u) << r.output;
  for (const char* line :
       {"Check is Blank", "You are attempting to record a blank", "check.  (Note: If you want to move to",
        "the next field, use tab instead of", "Enter.)  Do you really want to record", "a blank check?"})
    EXPECT_NE(lineWith(r.screens[0], line), "") << line << "\n" << r.output;
  EXPECT_EQ(lineWith(r.screens[1], "*****"), "") << r.screens.size();
  EXPECT_NE(lineWith(r.screens[2], "12/22│*****│"), "") << r.lastScreen();
}

TEST_F(CheckWriter, WhatIsTypedOnTheBlankCheckWaitsWhileOtherChecksShow) {
  // PgUp twice stays on the first check; PgDn comes back to the draft.
  const RunResult r = run(checksFor({"Alpha", "Beta"}) + "type Draft payee\nkey PgUp\nkey PgUp\nkey PgUp\nsnap\n" +
                          "key PgDn\nkey PgDn\nsnap\nkey Ctrl+Home\nsnap\nkey Ctrl+End\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 4u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "ORDER OF  Alpha"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Msg Alpha"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "ORDER OF  Draft payee"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[2], "ORDER OF  Alpha"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[3], "ORDER OF  Draft payee"), "") << r.output;
}

TEST_F(CheckWriter, TheScrollBarStepsAmongTheChecksToPrint) {
  // Its arrows at the right edge: up from the blank check, then down again.
  const RunResult r =
      run(checksFor({"Alpha", "Beta"}) + "click 78 3\nsnap\nclick 78 3\nsnap\nclick 78 17\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 3u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "ORDER OF  Beta"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "ORDER OF  Alpha"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[2], "ORDER OF  Beta"), "") << r.output;
}

TEST_F(CheckWriter, AChangedCheckAsksBeforeAnotherShowsAndADeletedOneIsGone) {
  const RunResult r = run(checksFor({"Alpha", "Beta"}) + "key PgUp\nkey PgUp\ntype Alfa\nkey PgDn\nsnap\nkey Alt+Y\n" +
                          "key Ctrl+D\nsnap\nkey Alt+Y\nsnap\n" + kToRegister);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 4u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Leaving Transaction"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "Deleting Transaction"), "") << r.output;
  // Beta was shown and deleted: the blank check follows.
  EXPECT_NE(lineWith(r.screens[2], "DATE 12/22/26"), "") << r.output;
  EXPECT_EQ(lineWith(r.screens[2], "Beta"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[3], "│*****│Alfa"), "") << r.lastScreen();
  EXPECT_EQ(lineWith(r.screens[3], "Beta"), "") << r.lastScreen();
  EXPECT_EQ(addressMessagesOnDisk(kestrilFolder(profile) / "HOME.KCH"), std::vector<std::string>{"Msg Alpha"});
}

TEST_F(CheckWriter, AnApostropheCopiesThePayeeIntoTheAddressCutTo31) {
  const std::string payee = "Riverside Property Management Company";  // 37 characters
  const RunResult r = run("key Ctrl+W\ntype " + payee + "\nkey Tab\ntype 100\nkey Tab\ntype '\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 1u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "│" + payee.substr(0, 31) + " │"), "") << r.output;
}

TEST_F(CheckWriter, TabFromAnEmptyAddressGoesToTheMemo) {
  // Address line 1 to the message (shown), the message to line 2, line 2 to the memo.
  const RunResult r = run(checkUpToMemo("Grocer", "100") + "type Food\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 1u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "MEMO Food"), "") << r.output;
}

TEST_F(CheckWriter, TheMessageLineShowsWithTheOptionOrForACheckThatHasOne) {
  ASSERT_EQ(run(checksFor({"Alpha"}) + "key Esc\n").exitCode, 0);
  std::string cnf = readFile(kestrilFolder(profile) / "K.CNF");
  cnf[kCnfExtraMessageLine] = 0;
  writeFile(kestrilFolder(profile) / "K.CNF", cnf);
  // The start's reminder first; then the blank check, then Alpha.
  const RunResult r = run("key Enter\nkey Ctrl+W\nsnap\nkey PgUp\nsnap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_EQ(lineWith(r.screens[0], "MSG:"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "MSG:Msg Alpha"), "") << r.output;
}

TEST_F(CheckWriter, TurningOnTheExtraMessageLineInOtherSettingsShowsItAtOnce) {
  std::string cnf = readFile(kestrilFolder(profile) / "K.CNF");
  cnf[kCnfExtraMessageLine] = 0;
  writeFile(kestrilFolder(profile) / "K.CNF", cnf);
  // File / Other Settings over the blank check: its fourth box.
  const std::string extraMessageLine = "click 2 0\nclick 3 11\nkey Tab\nkey Tab\nkey Tab\nkey Space\nkey Enter\n";
  const RunResult r = run("key Ctrl+W\nsnap\n" + extraMessageLine + "snap\nkey Esc\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_EQ(lineWith(r.screens[0], "MSG:"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "MSG:"), "") << r.output;
  EXPECT_EQ(readFile(kestrilFolder(profile) / "K.CNF")[kCnfExtraMessageLine], 1);
}

}  // namespace
}  // namespace kestril::test
