// Reconciliation as a user does it: Reconcile from the Activities menu,
// the statement's balance, the summary as items are marked, End Recon
// with and without a balance adjustment, Quit, the refused difference,
// the report on the PDF printer, and what the data file holds afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/transaction_flags.h"
#include "storage/transaction_record.h"
#include "tests/acceptance/account_scripts.h"
#include "tests/acceptance/screen_lines.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// The statement's balance typed in "Ending Bank Balance", then OK; the
// cursor is then in the cleared field of Grocer, the first not reconciled.
std::string statement(const std::string& balance) { return "type " + balance + "\nkey Enter\n"; }
const std::string kMarkBoth = "type *\nkey Down\ntype *\n";
const std::string kEndRecon = "key Alt+E\n";
const std::string kLeaveAndExit = "key Esc\n" + kExitByMenu;

class ReconcileTest : public ::testing::Test {
 protected:
  RunResult run(const std::string& script) { return runHeadless(profile, script); }

  // The transactions of the data file by payee.
  std::multimap<std::string, TransactionRecord> onDisk(const std::string& account = "HOME") const {
    const std::string bytes = readFile(kestrilFolder(profile) / (account + ".KCH"));
    std::multimap<std::string, TransactionRecord> found;
    for (std::size_t at = kRecordSize; at + kRecordSize <= bytes.size(); at += kRecordSize) {
      const TransactionRecord record =
          decodeTransaction({reinterpret_cast<const std::uint8_t*>(bytes.data() + at), kRecordSize});
      if (record.kind != RecordKind::Transaction) continue;
      found.emplace(record.payee.substr(0, record.payee.find_last_not_of(' ') + 1), record);
    }
    return found;
  }
  static ClearedStatus status(const TransactionRecord& record) { return cleared_status_of(record.flags); }
  static bool lastReconciled(const TransactionRecord& record) { return (record.flags & kLastReconciliationFlag) != 0; }

  TempFolder folder;
  std::filesystem::path profile = folder.path() / "machine";
};

TEST_F(ReconcileTest, AUserReconcilesSeesTheSummaryFollowAndPrintsTheReport) {
  ASSERT_EQ(runHeadless(profile, "").exitCode, 3);  // makes the profile
  std::string ini = readFile(profile / "machine.ini");
  const std::string lpt1 = "output = LPT1.TXT\ncommand = \npdf = \n";
  ASSERT_NE(ini.find(lpt1), std::string::npos) << ini;
  ini.replace(ini.find(lpt1), lpt1.size(), "output = \ncommand = \npdf = RECON.PDF\n");
  const std::string driver = "[printer-settings]\ndriver = \n";
  ASSERT_NE(ini.find(driver), std::string::npos) << ini;
  ini.replace(ini.find(driver), driver.size(), "[printer-settings]\ndriver = PTPDIBMM\n");
  writeFile(profile / "machine.ini", ini);

  const RunResult r = run(kHomeWithTwoItems + kReconcile + "snap\n" + statement("1098.45") + "snap\n" +
                          "type *\nsnap\nkey Down\ntype *\nsnap\n" + kEndRecon + "snap\n" +
                          "key Alt+P\nkey Enter\nsnap\n" + kLeaveAndExit);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 6u) << r.output;
  EXPECT_TRUE(screenContains(r.screens[0], "Ending balance from bank statement:")) << r.output;
  // Nothing marked: the opening balance is all that is cleared.
  EXPECT_NE(lineWith(r.screens[1], "RECONCILIATION SUMMARY"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "Previously cleared items:      123.45"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "Difference              -975.00"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[2], "1 Checks, Debits:         -25.00"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[2], "Difference            -1,000.00"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[3], "1 Deposits, Credits:    1,000.00"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[3], "Difference                  .00"), "") << r.output;
  EXPECT_TRUE(screenContains(r.screens[4], "Congratulations!  Your Account Balances.")) << r.output;
  // Back in the register's normal mode, every item reconciled.
  EXPECT_EQ(lineWith(r.screens[5], "RECONCILIATION SUMMARY"), "") << r.output;

  for (const auto& [payee, record] : onDisk()) {
    EXPECT_EQ(status(record), ClearedStatus::Reconciled) << payee;
    EXPECT_EQ(lastReconciled(record), payee != "Opening Balance") << payee;
  }
  const std::string report = pdfLayoutText(profile / "RECON.PDF");
  EXPECT_NE(report.find("RECONCILIATION REPORT"), std::string::npos) << report;
  EXPECT_NE(report.find("Cleared Transaction Detail"), std::string::npos) << report;
  EXPECT_NE(report.find("Grocer"), std::string::npos) << report;
  EXPECT_NE(report.find("Salary"), std::string::npos) << report;
}

// An account of the account maker reconciled in two sittings: the first
// marks the first item not reconciled (the summary follows) and leaves;
// the second takes the total cleared as the bank's balance, typed into
// the summary, and ends. Every "*" is then "X" with the last
// reconciliation's mark, and nothing else carries that mark.
TEST_F(ReconcileTest, AMadeAccountIsReconciledInTwoSittings) {
  ASSERT_TRUE(makeAccount(profile, "BIG", 200, 3));
  const std::string openBig = kOpenByMenu + "type BIG\nkey Enter\n";
  // Past the welcome box of the first run.
  const RunResult first =
      run("key Enter\n" + openBig + kReconcile + "key Enter\nsnap\ntype *\nsnap\nkey Esc\n" + kExitByMenu);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_EQ(first.screens.size(), 2u) << first.output;
  // "Total cleared items" as typed: its digits, point and sign.
  const auto totalOn = [](const std::vector<std::string>& screen) {
    const std::string line = lineWith(screen, "Total cleared items");
    std::string total = line.substr(line.rfind("items"));
    std::erase_if(total, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-'; });
    return total;
  };
  EXPECT_NE(totalOn(first.screens[0]), totalOn(first.screens[1])) << first.output;
  std::size_t marked = 0;
  for (const auto& [payee, record] : onDisk("BIG")) marked += status(record) == ClearedStatus::Cleared;
  ASSERT_GT(marked, 0u);

  const std::string total = totalOn(first.screens[1]);
  // BIG, used last, opens at the start, behind the reminder of its checks to print.
  const RunResult second = run("key Enter\n" + kReconcile + "key Enter\nclick 70 17\ntype " + total +
                               "\nkey Tab\nsnap\n" + kEndRecon + "snap\nkey Enter\n" + kLeaveAndExit);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  ASSERT_EQ(second.screens.size(), 2u) << second.output;
  EXPECT_NE(lineWith(second.screens[0], "Difference                  .00"), "") << second.output;
  EXPECT_TRUE(screenContains(second.screens[1], "Congratulations!  Your Account Balances.")) << second.output;
  std::size_t lastMarks = 0;
  for (const auto& [payee, record] : onDisk("BIG")) {
    EXPECT_NE(status(record), ClearedStatus::Cleared) << payee;
    lastMarks += lastReconciled(record);
  }
  EXPECT_EQ(lastMarks, marked);
}

// Next and Prev go to the next or previous item not reconciled, round
// the register's ends, over the reconciled opening balance and past the
// new transaction.
TEST_F(ReconcileTest, NextAndPrevGoToTheItemsNotReconciled) {
  const RunResult r = run(kHomeWithTwoItems + kReconcile + statement("1.00") +
                          "key Alt+N\nsnap\nkey Alt+N\nsnap\nkey Alt+P\nsnap\n" + kLeaveAndExit);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 3u) << r.output;
  // The current row has double column lines.
  const auto current = [](const std::vector<std::string>& screen, const std::string& payee) {
    return lineWith(screen, payee).find("\u2551" + payee) != std::string::npos;
  };
  EXPECT_TRUE(current(r.screens[0], "Salary")) << r.output;
  EXPECT_TRUE(current(r.screens[1], "Grocer")) << r.output;
  EXPECT_TRUE(current(r.screens[2], "Salary")) << r.output;
}

// The adjustment makes up the difference: a payment when the cleared total
// is above the bank's balance, a deposit when below; dated today, no
// number, "*" and then reconciled with the rest.
TEST_F(ReconcileTest, TheBalanceAdjustmentMakesUpADifferenceEitherWay) {
  const struct {
    const char* statement;
    Amount adjustment;
    const char* line;  // of "Adding Balance Adjustment"
  } cases[] = {{"123.45", -97500, "`Balance Adjustment' payment for $975.00."},
               {"2000.00", 90155, "`Balance Adjustment' deposit for $901.55."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    std::filesystem::remove_all(profile);
    const RunResult r = run(kHomeWithTwoItems + kReconcile + statement(c.statement) + kMarkBoth + kEndRecon + "snap\n" +
                            "key Enter\nsnap\nkey Enter\nsnap\nkey Enter\n" + kLeaveAndExit);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(r.screens.size(), 3u) << r.output;
    EXPECT_TRUE(screenContains(r.screens[0], "Check Register does not balance with Bank Statement")) << r.output;
    EXPECT_TRUE(screenContains(r.screens[1], c.line)) << r.output;
    EXPECT_TRUE(screenContains(r.screens[2], "Register Adjusted to Agree With Statement")) << r.output;
    const std::multimap<std::string, TransactionRecord> records = onDisk();
    ASSERT_EQ(records.count("Balance Adjustment"), 1u);
    const TransactionRecord& adjustment = records.find("Balance Adjustment")->second;
    EXPECT_EQ(adjustment.amount, c.adjustment);
    EXPECT_EQ(adjustment.date, make_packed_date(2026, 12, 22));
    EXPECT_EQ(transaction_kind_of(adjustment.flags), TransactionKind::Other);
    EXPECT_EQ(adjustment.checkNumber.find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(adjustment.memo.find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(status(adjustment), ClearedStatus::Reconciled);
    EXPECT_TRUE(lastReconciled(adjustment));
  }
}

// Quit in "Out of Balance" ends reconciling with the marks on disk as "*"
// and the statement's balance offered again next time.
TEST_F(ReconcileTest, QuitKeepsTheMarksAndTheStatementBalance) {
  const RunResult r = run(kHomeWithTwoItems + kReconcile + statement("500.00") + "type *\nkey Down\n" + kEndRecon +
                          "key Alt+Q\n" + kReconcile + "snap\nkey Esc\n" + kLeaveAndExit);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 1u) << r.output;
  EXPECT_TRUE(screenContains(r.screens[0], "500.00")) << r.output;
  const std::multimap<std::string, TransactionRecord> records = onDisk();
  EXPECT_EQ(status(records.find("Grocer")->second), ClearedStatus::Cleared);
  EXPECT_EQ(status(records.find("Salary")->second), ClearedStatus::NotCleared);
  EXPECT_EQ(records.count("Balance Adjustment"), 0u);
}

// A difference of $10,000,000.00 may still be adjusted; a cent more is
// refused and the register goes on reconciling.
TEST_F(ReconcileTest, ADifferenceOverTenMillionIsRefused) {
  const struct {
    const char* statement;  // the cleared total is $123.45
    const char* shown;
  } cases[] = {{"-9999876.55", "Check Register does not balance with Bank Statement"},
               {"-9999876.56", "10 million dollars.  Kestril cannot make"},
               {"9999999.99", "Check Register does not balance with Bank Statement"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    std::filesystem::remove_all(profile);
    const RunResult r = run(kHomeWithTwoItems + kReconcile + statement(c.statement) + kEndRecon +
                            "snap\nkey Esc\nsnap\n" + kLeaveAndExit);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(r.screens.size(), 2u) << r.output;
    EXPECT_TRUE(screenContains(r.screens[0], c.shown)) << r.output;
    EXPECT_NE(lineWith(r.screens[1], "RECONCILIATION SUMMARY"), "") << r.output;
    EXPECT_EQ(onDisk().count("Balance Adjustment"), 0u);
  }
}

// A statement balance beyond the largest amount is refused in the dialog,
// which stays.
TEST_F(ReconcileTest, AStatementBalanceBeyondTheLargestAmountIsRefused) {
  const RunResult r = run(kHomeWithTwoItems + kReconcile + statement("10000000.00") +
                          "snap\nkey Enter\nsnap\nkey Esc\n" + kLeaveAndExit);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_TRUE(screenContains(r.screens[0], "Maximum amount is $9,999,999.99")) << r.output;
  EXPECT_TRUE(screenContains(r.screens[1], "Ending balance from bank statement:")) << r.output;
}

// Every item reconciled already: reconciling starts on the blank line, and
// ending it with nothing marked writes nothing.
TEST_F(ReconcileTest, ARegisterWhoseEveryItemIsReconciledCompletesWithoutWriting) {
  ASSERT_TRUE(run(kSetUpHome + "snap\n").scriptEnded());
  const std::string before = readFile(kestrilFolder(profile) / "HOME.KCH");
  const RunResult r = run("key Enter\n" + kOpenByMenu + "type HOME\nkey Enter\nkey Ctrl+R\n" + kReconcile +
                          statement("123.45") + "snap\n" + kEndRecon + "snap\nkey Enter\n" + kLeaveAndExit);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_NE(lineWith(r.screens[0], "Difference                  .00"), "") << r.output;
  EXPECT_TRUE(screenContains(r.screens[1], "Congratulations!  Your Account Balances.")) << r.output;
  EXPECT_EQ(readFile(kestrilFolder(profile) / "HOME.KCH").substr(96), before.substr(96));
}

// Cancel in "Ending Bank Balance" leaves reconcile mode with the account
// as it was; a statement balance of 0 (the field left empty) is taken as
// none, the difference then the cleared total.
TEST_F(ReconcileTest, CancelChangesNothingAndAnEmptyBalanceIsZero) {
  ASSERT_EQ(run(kHomeWithTwoItems + kLeaveAndExit).exitCode, 0);
  const std::string before = readFile(kestrilFolder(profile) / "HOME.KCH");
  const RunResult r = run("key Enter\n" + kOpenByMenu + "type HOME\nkey Enter\nkey Ctrl+R\n" + kReconcile +
                          "key Esc\nsnap\n" + kReconcile + "key Enter\nsnap\n" + kLeaveAndExit);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_EQ(lineWith(r.screens[0], "RECONCILIATION SUMMARY"), "") << r.output;
  EXPECT_NE(lineWith(r.screens[1], "Difference               123.45"), "") << r.output;
  EXPECT_EQ(readFile(kestrilFolder(profile) / "HOME.KCH").substr(96), before.substr(96));
}

TEST_F(ReconcileTest, EnterTakesTheCursorFromTheMemoSoThatCancelOnCategoryRequiredKeepsTheMemo) {
  // Grocer marked and given the memo "food"; back in the memo, whose text
  // is then wholly selected, Enter asks for an @Category. After Cancel the
  // typing goes behind the memo's text instead of over it.
  const std::string editGrocer = "type *\nkey Tab\nkey Tab\ntype food\nkey Shift+Tab\nkey Tab\nkey Enter\nsnap\n";
  const RunResult r = run(kHomeWithTwoItems + kRequireCategory + kReconcile + statement("1098.45") + editGrocer +
                          "key Esc\ntype  weekly\nsnap\nkey Esc\nkey Alt+N\n" + kExitByMenu);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_EQ(r.screens.size(), 2u) << r.output;
  EXPECT_TRUE(screenContains(r.screens[0], "@Category Required")) << r.output;
  EXPECT_NE(lineWith(r.screens[1], "\u2551food weekly"), "") << r.output;
}

}  // namespace
}  // namespace kestril::test
