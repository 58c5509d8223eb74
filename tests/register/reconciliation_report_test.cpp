// The reconciliation report printed to a file: its pages against the
// golden file tests/register/golden/reconciliation-report.txt
// (KESTRIL_UPDATE_GOLDEN=1 writes it afresh), the items of the last
// reconciliation in its cleared section, and Esc at "Print To".
#include "register/reconciliation_report.h"

#include <cstdlib>

#include "common/padding.h"
#include "register/reconcile_marking.h"
#include "register/reconciliation_printout.h"
#include "tests/print/account_fixture.h"

namespace kestril::test {
namespace {

constexpr const char* kReportFile = "C:\\RECON.TXT";

class ReconciliationReportTest : public AccountPrintTest {
 protected:
  // The report in the file.
  std::string report() {
    queueFileChoice(kReportFile);
    EXPECT_TRUE(print_reconciliation_report({*engine, *account, "CHECKING", today}));
    return hostFile(kReportFile);
  }

  // Before the last reconciliation, in it, and not yet cleared.
  void enterReconciledAccount() {
    for (const AccountEntry& entry : {entries.next("Old check", -500, ClearedStatus::Reconciled, "99"),
                               entries.next("Rent", -80000, ClearedStatus::Reconciled, "101", true),
                               entries.next("Salary", 250000, ClearedStatus::Reconciled, "", true),
                               entries.next("Bank charge", -350, ClearedStatus::Reconciled, "", true),
                               entries.next("Grocer", -4567, ClearedStatus::Cleared, "102"),
                               entries.next("Voided check", 0, ClearedStatus::Cleared, "103"),
                               entries.next("Refund", 1999, ClearedStatus::NotCleared),
                               entries.next("Garage", -12000, ClearedStatus::NotCleared, "104")})
      (void)add(entry);
  }

  DailyEntries entries;
};

TEST_F(ReconciliationReportTest, MatchesTheGoldenFile) {
  enterReconciledAccount();
  const std::string printed = report();
  const std::filesystem::path golden =
      std::filesystem::path(KESTRIL_SOURCE_DIR) / "tests/register/golden/reconciliation-report.txt";
  if (std::getenv("KESTRIL_UPDATE_GOLDEN")) writeFile(golden, printed);
  EXPECT_EQ(printed, readFile(golden));
}

TEST_F(ReconciliationReportTest, TheStatementBalanceIsThePreviousBalanceAndTheLastReconciliation) {
  enterReconciledAccount();
  const ReconciliationFigures figures = reconciliation_figures(account->index());
  EXPECT_EQ(figures.previousBalance, WideAmount(100000 - 500));
  EXPECT_EQ(figures.clearedPayments, (ClearedSum{2, -80350}));
  EXPECT_EQ(figures.clearedDeposits, (ClearedSum{1, 250000}));
  EXPECT_EQ(figures.unclearedPayments, (ClearedSum{3, -16567}));  // the voided check is a payment
  EXPECT_EQ(figures.unclearedDeposits, (ClearedSum{1, 1999}));
  EXPECT_EQ(figures.statementBalance(), WideAmount(99500 - 80350 + 250000));
  EXPECT_EQ(figures.registerBalance, account->index().accountBalance());
}

// The lines of a section of the report: those between its title and the
// next page's first title.
std::vector<std::string> sectionLines(const std::string& report, const std::string& title) {
  std::vector<std::string> lines;
  bool inSection = false;
  std::size_t start = 0;
  for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = report.substr(start, end - start);
    if (line.find("Transaction Detail") != std::string::npos) inSection = line.find(title) != std::string::npos;
    if (inSection) lines.push_back(line);
  }
  return lines;
}

// Right after the marking the cleared section lists exactly the items
// that were "*".
TEST_F(ReconciliationReportTest, TheClearedSectionListsTheItemsJustReconciled) {
  enterReconciledAccount();
  bool commitsOn = true;
  ASSERT_EQ(mark_cleared_items(*account, commitsOn), MarkingResult::Marked);
  const std::vector<std::string> cleared = sectionLines(report(), "Cleared Transaction Detail");
  std::vector<std::string> payees;
  for (const std::string& line : cleared)
    if (line.size() == 80 && line[2] == '/')
      payees.push_back(std::string(without_trailing_blanks(line.substr(15, 24))));
  EXPECT_EQ(payees, (std::vector<std::string>{"Grocer", "Voided check"}));
}

TEST_F(ReconciliationReportTest, EscAtPrintToPrintsNothing) {
  enterReconciledAccount();
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(print_reconciliation_report({*engine, *account, "CHECKING", today}));
  EXPECT_FALSE(std::filesystem::exists(machine->dos().hostPath(kReportFile)));
}

}  // namespace
}  // namespace kestril::test
