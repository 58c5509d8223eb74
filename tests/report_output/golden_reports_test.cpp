// Each form of each report on HOME, printed to a file as the user prints
// it, against its golden text.
#include <string>

#include "tests/report_output/home_account.h"

namespace kestril::test {
namespace {

// Defaults on the later fields let a row of the table end at the last one it changes. Fields ahead
// of that one still have to be written, as paint_line_only does with false, false and
// WhichAre::Either to reach its pattern.
struct GoldenCase {
  const char* name;
  ReportKind kind;
  SubtotalBy subtotal;
  bool totalsOnly = false;
  bool selectCategories = false;
  WhichAre which = WhichAre::Either;
  const char* memoPattern = "";
};

class GoldenReports : public HomeReportTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenReports, PrintAsTheirGoldenText) {
  const GoldenCase& c = GetParam();
  options().subtotal(c.kind) = c.subtotal;
  options().totalsOnly = c.totalsOnly;
  options().selectCategories = c.selectCategories;
  options().which = c.which;
  options().memoPattern = c.memoPattern;
  // The flag has to be in the list before build, which takes its filter and catalog from there. Of
  // the cases below, categories_selected alone comes through here.
  if (c.selectCategories) leaveOut("Gas");
  ASSERT_EQ(build(c.kind), BuildResult::Built);
  // The case's name picks the golden file, so budget_by_month is compared with
  // budget_by_month.txt.
  expect_golden(std::string(c.name) + ".txt", printout_text(printed()));
}

using enum SubtotalBy;
// The last argument makes the case's name the test's name too. GoogleTest wants such names unique
// and of letters, digits and underscores alone.
INSTANTIATE_TEST_SUITE_P(
    Forms, GoldenReports,
    ::testing::Values(
        GoldenCase{"transactions_by_month", ReportKind::Transaction, Month},
        GoldenCase{"transactions_by_month_totals", ReportKind::Transaction, Month, true},
        GoldenCase{"payments_not_subtotalled", ReportKind::Transaction, None, false, false, WhichAre::Payments},
        GoldenCase{"transactions_by_payee", ReportKind::Transaction, Payee},
        GoldenCase{"transactions_by_payee_totals", ReportKind::Transaction, Payee, true},
        GoldenCase{"transactions_by_category", ReportKind::Transaction, Category},
        GoldenCase{"transactions_by_category_totals", ReportKind::Transaction, Category, true},
        GoldenCase{"paint_line_only", ReportKind::Transaction, None, false, false, WhichAre::Either, "..paint.."},
        GoldenCase{"categories_by_month", ReportKind::Category, Month},
        GoldenCase{"categories_selected", ReportKind::Category, None, false, true},
        GoldenCase{"budget_by_month", ReportKind::Budget, Month},
        GoldenCase{"budget_not_subtotalled", ReportKind::Budget, None}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestril::test
