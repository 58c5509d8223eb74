// Transaction groups: described and filled in Set Up Transaction Group,
// executed into the register on a date, the group-due date carried into
// the memorized list file, K.DIR and the reminder; the assignment list's
// Esc; an empty group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/acceptance/account_check.h"
#include "tests/acceptance/home_account.h"
#include "tests/acceptance/memorized_scripts.h"
#include "tests/acceptance/screen_lines.h"

namespace kestril::test {
namespace {

constexpr int kMonthly = 4;

// A check to print, a payment and a deposit memorized (and recorded once).
std::string threeMembers() {
  return kSetUpHome + "key Ctrl+R\n" + memorizeAndRecord({.number = "*", .payee = "Landlord", .payment = "90000"}) +
         memorizeAndRecord({.number = "1001", .payee = "Power Co", .payment = "4512"}) +
         memorizeAndRecord({.payee = "Employer", .deposit = "250000"});
}

// Group 2 "Bills", monthly from 1/4/27, with all three.
std::string billsGroup() {
  return kSetUpGroup + "key Down\nkey Enter\n" + describeGroup("Bills", kMonthly, "010427") +
         "key Space\nkey Down\nkey Space\nkey Down\nkey Space\nkey Enter\n";
}

TEST(TransactionGroups, AnExecutedGroupIsInTheRegisterAndItsNextDateReachesTheReminder) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // Executed on the date offered (its next date), reviewed, then the group list again.
  const std::string script = threeMembers() + billsGroup() + kExecuteGroup + "key Down\nkey Enter\nsnap\nkey Enter\n" +
                             "snap\nkey Enter\n" + kExecuteGroup + "snap\nkey Esc\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Date of transactions:   1/ 4/27"), "") << run.output;

  const auto& review = run.screens[1];
  EXPECT_NE(lineWith(review, "Transaction Group Entered"), "") << run.output;
  EXPECT_NE(lineWith(review, "enter dollar amounts and other changes."), "") << run.output;
  // In list order: Employer, Landlord, Power Co; the register keeps them by date and number.
  EXPECT_NE(lineWith(review, "1/ 4│*****│Landlord").find("900.00"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(review, "1/ 4│     │Power Co").find("45.12"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(review, "1/ 4║     ║Employer").find("2,500.00"), std::string::npos) << run.output;

  // The group moved on a month.
  EXPECT_NE(lineWith(run.screens[2], "2 Bills                   3 Monthly          2/ 4/27 (Thursday)"), "")
      << run.output;

  const std::string kml = homeFile(profile, "KML");
  EXPECT_EQ(wordAt(kml, kml::group(2) + kml::kGroupNextDate), packedDate(2027, 2, 4));
  EXPECT_EQ(wordAt(kml, kml::group(2) + kml::kGroupSize), 3);
  EXPECT_EQ(wordAt(kml, kml::kGroupDueDate), packedDate(2027, 2, 4));
  EXPECT_EQ(directoryGroupDue(profile), packedDate(2027, 2, 4));

  // Two days before, the reminder reports the group.
  const RunResult reminder =
      runHeadless(profile, "", {"--date", "2027-02-02", "--run", "C:\\KESTRIL\\DUEWATCH.EXE /C=C:\\KESTRIL"});
  EXPECT_NE(reminder.output.find("You have a group of bills within 2 days."), std::string::npos) << reminder.output;
}

TEST(TransactionGroups, AGroupExecutedFromWriteChecksEntersItsCheckAmongTheChecksToPrint) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // Landlord (a check to print) and Power Co in group 2, monthly from 1/4/27;
  // the register closed, the group executed from Ctrl+W's screen on its date.
  const std::string members = kSetUpHome + "key Ctrl+R\n" +
                              memorizeAndRecord({.number = "*", .payee = "Landlord", .payment = "90000"}) +
                              memorizeAndRecord({.number = "1001", .payee = "Power Co", .payment = "4512"});
  const std::string group = kSetUpGroup + "key Down\nkey Enter\n" + describeGroup("Bills", kMonthly, "010427") +
                            "key Space\nkey Down\nkey Space\nkey Enter\n";
  const std::string script = members + group + "key Esc\nkey Ctrl+W\n" + kExecuteGroup +
                             "key Down\nkey Enter\nkey Enter\nsnap\nkey Enter\nsnap\nkey PgUp\nsnap\n" +
                             "key Esc\nkey Ctrl+R\nsnap\nkey Esc\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 4u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Transaction Group Entered"), "") << run.output;
  // Back on the blank check; the check before it is the group's.
  EXPECT_NE(lineWith(run.screens[1], "PAY TO THE"), "") << run.output;
  EXPECT_EQ(lineWith(run.screens[1], "Landlord"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[2], "Landlord"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[2], "DATE  1/ 4/27"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[2], "900.00"), "") << run.output;
  // In the register, current where the screen left it: a check to print
  // and a payment on the group's date.
  EXPECT_NE(lineWith(run.screens[3], "1/ 4║*****║Landlord").find("900.00"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(run.screens[3], "1/ 4│     │Power Co").find("45.12"), std::string::npos) << run.output;

  // The group moved on a month, into the list file and K.DIR.
  EXPECT_EQ(wordAt(homeFile(profile, "KML"), kml::group(2) + kml::kGroupNextDate), packedDate(2027, 2, 4));
  EXPECT_EQ(directoryGroupDue(profile), packedDate(2027, 2, 4));
}

TEST(TransactionGroups, EscInTheAssignmentListLeavesEveryMembershipAsItWas) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // Group 2 holds all three; group 3 takes Employer and Landlord, then Esc.
  const std::string script = threeMembers() + billsGroup() + kSetUpGroup + "key Down\nkey Down\nkey Enter\n" +
                             describeGroup("Other", kMonthly, "011527") + "key Space\nkey Down\nkey Space\nsnap\n" +
                             "key Esc\n" + kSetUpGroup + "snap\nkey Esc\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 2u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Assign Transactions to Group 3: Other"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Employer").find("Dep 3"), std::string::npos) << run.output;
  EXPECT_NE(lineWith(run.screens[1], "2 Bills                   3 Monthly"), "") << run.output;
  EXPECT_NE(lineWith(run.screens[1], "3 Other                   0 Monthly"), "") << run.output;
  const std::string kml = homeFile(profile, "KML");
  EXPECT_EQ(wordAt(kml, kml::group(2) + kml::kGroupSize), 3);
  EXPECT_EQ(wordAt(kml, kml::group(3) + kml::kGroupSize), 0);
}

TEST(TransactionGroups, AMemberReplacedByMemorizingItAgainStaysInItsGroup) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  // Landlord recalled onto the new line (no number: a payment now), memorized again with Replace.
  const std::string script = threeMembers() + billsGroup() + "key Ctrl+T\ntype L\nkey Enter\nkey Ctrl+M\nkey Enter\n" +
                             "key Alt+R\n" + kSetUpGroup + "key Down\nkey Enter\nkey Enter\nsnap\nkey Esc\n" +
                             kExitByMenu + "key Alt+N\n";
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  EXPECT_NE(lineWith(run.screens[0], "Landlord").find("900.00 Pmt 2"), std::string::npos) << run.output;
  int landlords = 0;
  for (const std::string& line : run.screens[0]) landlords += line.find("Landlord") != std::string::npos ? 1 : 0;
  EXPECT_EQ(landlords, 1) << run.output;
  EXPECT_EQ(wordAt(homeFile(profile, "KML"), kml::group(2) + kml::kGroupSize), 3);
}

TEST(TransactionGroups, AnEmptyGroupIsNotExecuted) {
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  const RunResult run =
      runHeadless(profile, threeMembers() + kExecuteGroup + "key Enter\nsnap\nkey Enter\n" + "key Esc\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 1u) << run.output;
  for (const char* text : {"Group Empty", "No memorized transactions have been assigned",
                           "\"Set up transaction group\" from the Quick Entry"})
    EXPECT_NE(lineWith(run.screens[0], text), "") << text << "\n" << run.output;
}

}  // namespace
}  // namespace kestril::test

namespace kestril::test {
namespace {

// The three memorized transactions and the group take some index entries'
// worth of the memory kMostRecords is counted for: filled up to this many
// fewer, HOME has room for one transaction more.
constexpr std::size_t kRoomForOne = 12;

using FullRegister = HomeAccountTest;

TEST_F(FullRegister, AGroupExecutedIntoAFillingRegisterStopsAndSaysHowManyWereEntered) {
  const RunResult made = runHeadless(profile, threeMembers() + billsGroup() + "key Esc\n" + kExitByMenu);
  ASSERT_EQ(made.exitCode, 0) << made.output;
  appendTransactions(std::vector<DiskTransaction>(kMostRecords - kRoomForOne, {"Filler", -1}));
  // OK to the rebuild and to the reminder of the check to print.
  const RunResult run =
      runHeadless(profile, "key Enter\nkey Enter\n" + kExecuteGroup + "key Down\nkey Enter\nkey Enter\n" +
                               "snap\nkey Enter\nsnap\nkey Enter\nsnap\nkey Esc\n" + kExitByMenu);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 3u) << run.output;
  EXPECT_TRUE(screenContains(run.screens[0], "Memory Full")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "Could not record item.")) << run.output;
  EXPECT_TRUE(screenContains(run.screens[1], "1 of the group's 3 transactions were entered.")) << run.output;
  const std::string kml = readFile(homeFile("KML"));
  EXPECT_EQ(wordAt(kml, kml::group(2) + kml::kGroupNextDate), packedDate(2027, 1, 4)) << "the date is kept";
  EXPECT_EQ(accountProblems(profile), std::vector<std::string>{});
}

}  // namespace
}  // namespace kestril::test
