// The three reports as the user makes them: chosen from the Activities
// menu on an account of the account maker, started from their setup
// dialog, scrolled to their end and sideways, and printed through File /
// Print Report on LPT1, which the profile maps to the PDF printer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/acceptance/account_scripts.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

constexpr int kTransactions = 400;

struct ReportCase {
  const char* name;
  int downs;                           // in the Activities menu, to the report
  const char* setupKeys;               // in the setup dialog, before Start Report
  std::vector<std::string> dialog;     // as Start Report is pressed
  std::vector<std::string> firstPage;  // on the report window as it opens
  std::vector<std::string> lastPage;   // after Ctrl+End
  std::vector<std::string> rightEnd;   // after End too; none: the report is as wide as the window
  std::vector<std::string> printed;    // in the PDF
  int fewestPages;
};

// From the title field to "Month" among the subtotal choices, and chosen.
const std::string kChooseMonth = [] {
  std::string keys;
  for (int i = 0; i < 16; ++i) keys += "key Tab\n";
  return keys + "key Space\n";
}();

const ReportCase kCases[] = {
    {"transactions",
     2,
     "",
     {"Create Transaction Report", "(\u2022) Don't subtotal", "[ ] Show totals only"},
     {"TRANSACTION REPORT", "BALANCE 12/31/25", "Greenleaf Marke @Groceries"},
     {"TOTAL INCOME", "TOTAL EXPENSES", "NET TOTAL"},
     {},
     {"TRANSACTION REPORT", "1/ 1/26 Through 12/22/26", "Page 1", "Page 2", "BALANCE 12/31/25", "NET TOTAL"},
     2},
    {"categories by month",
     3,
     kChooseMonth.c_str(),
     {"Create @Category Report", "( ) Week", "(\u2022) Month", "( ) Quarter", "[ ] Select @Categories to include"},
     {"@CATEGORY REPORT BY MONTH", "INCOME", "Pay after taxes", "1/26"},
     {"OVERALL TOTAL", "TOTAL EXPENSES"},
     {"1/ 1/26-", "12/22/26"},
     {"@CATEGORY REPORT BY MONTH", "Page 1", "Page 2", "Pay after taxes", "12/26", "OVERALL TOTAL"},
     2},
    {"budget by month",
     4,
     kChooseMonth.c_str(),
     {"Create Budget Report", "( ) Two weeks", "(\u2022) Month", "( ) Quarter", "<Edit Budgets>"},
     {"BUDGET REPORT BY MONTH", "Actual", "Budget", "Diff", "Pay after taxes"},
     {"OVERALL TOTAL", "TOTAL EXPENSES"},
     {"1/ 1/26 - 12/22/26", "Diff"},
     {"BUDGET REPORT BY MONTH", "Page 1", "Page 2", "Actual", "Budget", "Diff", "1/26", "12/26", "OVERALL TOTAL"},
     2},
};

class ReportsFromTheMenu : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportsFromTheMenu, OpenScrollAndPrintToThePdfPrinter) {
  const ReportCase& c = GetParam();
  TempFolder folder;
  const auto profile = folder.path() / "machine";
  ASSERT_TRUE(makeAccount(profile, "HOME", kTransactions));
  std::string ini = readFile(profile / "machine.ini");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"output = LPT1.TXT\n", "output = \n"},
                                 {"pdf = \n", "pdf = LPT1.PDF\n"},
                                 {"driver = \n", "driver = PTPDIBMM\n"}}) {
    ASSERT_NE(ini.find(from), std::string::npos) << ini;
    ini.replace(ini.find(from), from.size(), to);
  }
  writeFile(profile / "machine.ini", ini);

  // Past the welcome box of the first run, File / Open HOME; Activities
  // and down to the report.
  std::string script = "key Enter\n" + kOpenByMenu + "type home\nkey Enter\nkey F10\n";
  for (int i = 0; i < 4; ++i) script += "key Right\n";
  for (int i = 0; i < c.downs; ++i) script += "key Down\n";
  script += "key Enter\n" + std::string(c.setupKeys) + "snap\nkey Enter\nsnap\nkey Ctrl+End\nsnap\nkey End\nsnap\n";
  // File / Print Report..., then OK in "Print To" with Printer chosen.
  script += "click 2 0\nclick 3 9\nkey Enter\nsnap\nkey Esc\nkey Esc\n" + kExitByMenu;
  const RunResult run = runHeadless(profile, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.screens.size(), 5u) << run.output;

  for (const std::string& text : c.dialog) EXPECT_TRUE(screenContains(run.screens[0], text)) << text << run.output;
  for (const std::string& text : c.firstPage) EXPECT_TRUE(screenContains(run.screens[1], text)) << text << run.output;
  for (const std::string& text : c.lastPage) EXPECT_TRUE(screenContains(run.screens[2], text)) << text << run.output;
  for (const std::string& text : c.rightEnd) EXPECT_TRUE(screenContains(run.screens[3], text)) << text << run.output;
  EXPECT_NE(run.screens[1], run.screens[2]) << "the report scrolled down";
  if (c.rightEnd.empty())
    EXPECT_EQ(run.screens[2], run.screens[3]) << "nothing to scroll sideways";
  else
    EXPECT_NE(run.screens[2], run.screens[3]) << "the report scrolled sideways";
  EXPECT_EQ(run.screens[4], run.screens[3]) << "after printing, the report window as it was";

  const std::filesystem::path pdf = profile / "LPT1.PDF";
  ASSERT_TRUE(std::filesystem::exists(pdf)) << run.output;
  EXPECT_GE(std::stoi(pdfInfo(pdf).at("Pages")), c.fewestPages);
  const std::string text = pdfLayoutText(pdf);
  for (const std::string& line : c.printed) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportsFromTheMenu, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReportCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace kestril::test
