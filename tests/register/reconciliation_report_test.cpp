// The reconciliation report printed to a file: its pages against the
// golden file tests/register/golden/reconciliation-report.txt
// (KESTRIL_UPDATE_GOLDEN=1 writes it afresh), the items of the last
// reconciliation in its cleared section, and Esc at "Print To".
#include "register/reconciliation_printout.h"

#include <cstdlib>

#include "register/reconcile_marking.h"
#include "register/reconciliation_report.h"
#include "tests/register/reconcile_fixture.h"

namespace kestril::test {
namespace {

constexpr const char* kReportFile = "C:\\RECON.TXT";

class ReconciliationReportTest : public ReconcileAccountTest {
 protected:
  ReconciliationReportTest() {
    for (int i = 0; i < kPageSetupCount; ++i) setups[static_cast<std::size_t>(i)] = defaultPageSetup(i + 1);
    engine = std::make_unique<PrintEngine>(PrintServices{tool->ring(), tool->files(), tool->bios(), setups});
  }
  ~ReconciliationReportTest() override { engine.reset(); }

  // "Print To" answered with "File" and `name`.
  void queueFileChoice(const std::string& name) {
    for (const keys::KeyCode key : {keys::Tab, keys::Tab, keys::Space, keys::Tab}) backend->pushKey(key);
    backend->pushText(name);
    backend->pushKey(keys::Enter);
  }

  // The report in the file.
  std::string report() {
    queueFileChoice(kReportFile);
    EXPECT_TRUE(print_reconciliation_report({*engine, *account, "CHECKING", today}));
    return readFile(tool->dos().hostPath(kReportFile));
  }

  // Before the last reconciliation, in it, and not yet cleared.
  void enterReconciledAccount() {
    createAndOpen();
    (void)add("Old check", -500, ClearedStatus::Reconciled, "99");
    (void)add("Rent", -80000, ClearedStatus::Reconciled, "101", kLastReconciliationFlag);
    (void)add("Salary", 250000, ClearedStatus::Reconciled, "", kLastReconciliationFlag);
    (void)add("Bank charge", -350, ClearedStatus::Reconciled, "", kLastReconciliationFlag);
    (void)add("Grocer", -4567, ClearedStatus::Cleared, "102");
    (void)add("Voided check", 0, ClearedStatus::Cleared, "103");
    (void)add("Refund", 1999, ClearedStatus::NotCleared);
    (void)add("Garage", -12000, ClearedStatus::NotCleared, "104");
  }

  const PackedDate today = make_packed_date(2026, 12, 22);
  std::array<PageSetup, kPageSetupCount> setups;
  std::unique_ptr<PrintEngine> engine;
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
    if (line.size() == 80 && line[2] == '/') payees.push_back(std::string(without_trailing_blanks(line.substr(15, 24))));
  EXPECT_EQ(payees, (std::vector<std::string>{"Grocer", "Voided check"}));
}

TEST_F(ReconciliationReportTest, EscAtPrintToPrintsNothing) {
  enterReconciledAccount();
  backend->pushKey(keys::Esc);
  EXPECT_FALSE(print_reconciliation_report({*engine, *account, "CHECKING", today}));
  EXPECT_FALSE(std::filesystem::exists(tool->dos().hostPath(kReportFile)));
}

}  // namespace
}  // namespace kestril::test
