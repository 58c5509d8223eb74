/*
 * Checks the heading texts of a report and the options they are made from. Tests write through
 * title(kind) and subtotal(kind), which give access to the stored values, and report_title then
 * reads the same options to build the heading. A typed title wins over the one built from kind and
 * subtotal. The dates are separate state: propose_dates fills them once and leaves them alone
 * afterwards, and report_date_line prints a pair of them.
 */
#include "reports/report_options.h"

#include <gtest/gtest.h>

namespace kestril {
namespace {

struct TitleCase {
  ReportKind kind;
  SubtotalBy by;
  const char* typed;
  const char* expected;
};

TEST(ReportTitle, TypedOrNamedByKindAndSubtotal) {
  using enum SubtotalBy;
  // A title of blanks only, as in the HalfMonth row, counts as not typed. Leading blanks of a real
  // title stay.
  const TitleCase cases[] = {
      {ReportKind::Transaction, None, "", "TRANSACTION REPORT"},
      {ReportKind::Transaction, Week, "", "TRANSACTION REPORT BY WEEK"},
      {ReportKind::Transaction, TwoWeeks, "", "TRANSACTION REPORT BY EVERY TWO WEEKS"},
      {ReportKind::Transaction, HalfMonth, "   ", "TRANSACTION REPORT BY HALF MONTH"},
      {ReportKind::Transaction, Payee, "", "TRANSACTION REPORT BY PAYEE"},
      {ReportKind::Transaction, Category, "", "TRANSACTION REPORT BY @CATEGORY"},
      {ReportKind::Category, Month, "", "@CATEGORY REPORT BY MONTH"},
      {ReportKind::Budget, Quarter, "", "BUDGET REPORT BY QUARTER"},
      {ReportKind::Budget, Year, "", "BUDGET REPORT BY YEAR"},
      {ReportKind::Category, None, "", "@CATEGORY REPORT"},
      // A typed title is kept as typed, without " BY ", its trailing blanks cut.
      {ReportKind::Transaction, Month, "  My Spending   ", "  My Spending"},
      {ReportKind::Budget, Month, "Household", "Household"},
  };
  for (const TitleCase& c : cases) {
    ReportOptions options;
    options.title(c.kind) = c.typed;
    options.subtotal(c.kind) = c.by;
    EXPECT_EQ(report_title(c.kind, options), c.expected) << c.typed << " " << static_cast<int>(c.by);
  }
}

TEST(ReportOptions, TheAtCategoryAndBudgetReportsShareTitleAndSubtotal) {
  ReportOptions options;
  // Each value is written through one kind and read through the other; the transaction report must
  // keep its own.
  options.title(ReportKind::Category) = "Spending";
  options.subtotal(ReportKind::Budget) = SubtotalBy::Year;
  EXPECT_EQ(options.title(ReportKind::Budget), "Spending");
  EXPECT_EQ(options.subtotal(ReportKind::Category), SubtotalBy::Year);
  EXPECT_EQ(options.title(ReportKind::Transaction), "");
  EXPECT_EQ(options.subtotal(ReportKind::Transaction), SubtotalBy::None);
}

TEST(ReportOptions, TheFirstDialogProposesThisYearAndLaterOnesTheLastDates) {
  ReportOptions options;
  EXPECT_EQ(options.which, WhichAre::Either);
  EXPECT_EQ(options.cleared, ClearedChoice::Anything);
  options.propose_dates(make_packed_date(2026, 12, 22));
  EXPECT_EQ(options.from, make_packed_date(2026, 1, 1));
  EXPECT_EQ(options.through, make_packed_date(2026, 12, 22));
  options.from = make_packed_date(2025, 3, 1);
  // The next day's proposal changes neither date: the edited start stays, and the end stays at
  // December 22 instead of moving to the 23rd.
  options.propose_dates(make_packed_date(2026, 12, 23));
  EXPECT_EQ(options.from, make_packed_date(2025, 3, 1));
  EXPECT_EQ(options.through, make_packed_date(2026, 12, 22));
}

TEST(ReportDateLine, PrintedDatesJoinedByThrough) {
  // One-digit months and days are padded with a blank, which keeps every date eight characters
  // wide.
  EXPECT_EQ(report_date_line(make_packed_date(2026, 1, 1), make_packed_date(2026, 12, 22)),
            " 1/ 1/26 Through 12/22/26");
}

}  // namespace
}  // namespace kestril
