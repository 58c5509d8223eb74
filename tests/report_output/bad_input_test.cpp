// Reports of accounts that push the rules to their ends: categories nested
// deeper than any report was laid out for, memos of nothing but "@", and
// budget amounts at the limit.
#include <string>

#include "reports/grid_text.h"
#include "tests/report_output/report_fixture.h"

namespace kestril::test {
namespace {

class BadInputTest : public ReportTest {
 protected:
  BadInputTest() { openAccount(0, day(2025, 12, 31)); }

  // The first body row whose label starts with `label`, and the value in `column`.
  std::optional<std::int64_t> value(const std::string& label, std::size_t column) {
    const ReportGrid& grid = *shown->report.grid;
    for (std::size_t row = gridrow::kBody; row < grid.row_count(); ++row) {
      const auto cell = grid.cell(row, 0);
      if (!cell || !std::string(cell->text).starts_with(label)) continue;
      const auto amount = grid.cell(row, column);
      if (!amount) return std::nullopt;
      return amount->type() == CellType::Fill ? std::optional<std::int64_t>{} : amount->number;
    }
    return std::nullopt;
  }
  std::string text_of(const std::string& label, std::size_t column) {
    const ReportGrid& grid = *shown->report.grid;
    GridText text(grid, shown->source);
    for (std::size_t row = gridrow::kBody; row < grid.row_count(); ++row) {
      const auto cell = grid.cell(row, 0);
      if (cell && std::string(cell->text).starts_with(label)) return text.cell_text(row, column);
    }
    return {};
  }
};

// Sixteen levels: eight in the memo and eight more in a split line.
TEST_F(BadInputTest, CategoriesNestedSixteenDeep) {
  std::string memo, line;
  for (char c = 'A'; c <= 'P'; ++c) {
    addCategory(std::string(1, c), std::string(24, c));
    (c <= 'H' ? memo : line) += std::string("@") + c + " ";
  }
  record(day(2026, 1, 5), "Deep", -1000, memo, "", ClearedStatus::NotCleared, {{-600, line}, {-400, "@A"}});
  range(day(2026, 1, 1), day(2026, 1, 31));
  ASSERT_EQ(build(ReportKind::Category), BuildResult::Built);
  const ReportGrid& grid = *shown->report.grid;
  EXPECT_EQ(grid.column_count(), 1u + 16u);  // no periods: the total block of one column per level
  EXPECT_EQ(grid.width(0), 50);              // the labels' column stops growing
  EXPECT_EQ(value("OVERALL TOTAL", 16), -1000);
  EXPECT_EQ(value("TOTAL EXPENSES", 16), 1000);
  // The deepest category holds the line's amount in the leftmost column.
  EXPECT_EQ(text_of(std::string(30, ' ') + "PPPP", 1).find("6.00") != std::string::npos, true);

  options().transactionSubtotal = SubtotalBy::Category;
  ASSERT_EQ(build(ReportKind::Transaction), BuildResult::Built);
  EXPECT_EQ(shown->report.grid->column_count(), 5u + 16u);
}

TEST_F(BadInputTest, MemosOfNothingButAtSigns) {
  addCategory("Food", "Groceries");
  record(day(2026, 1, 5), "Ats", -1000, "@ @ @ @ @ @ @ @ @ @ @ @ @ @ @ @");
  record(day(2026, 1, 6), "At", 500, "@");
  record(day(2026, 1, 7), "Lines", -300, "@", "", ClearedStatus::NotCleared, {{-100, "@"}, {-200, "@@ @Food"}});
  range(day(2026, 1, 1), day(2026, 1, 31));
  ASSERT_EQ(build(ReportKind::Category), BuildResult::Built);
  EXPECT_EQ(value("Not Categorized Expenses", 1), 1300);  // shown as an expense
  EXPECT_EQ(value("Not Categorized Income", 1), 500);
  EXPECT_EQ(value("OVERALL TOTAL", 1), -800);
}

// 140 categories of $9,999,999.99 a month over every day there is: each
// budget is exact, and their sum, beyond what a wide amount holds, shows
// as stars rather than as a wrong number.
TEST_F(BadInputTest, BudgetAmountsAtTheLimit) {
  for (int i = 0; i < 140; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "C%03d", i);
    addCategory(name, "", -999'999'999, true);
  }
  record(day(1940, 1, 1), "First", -999'999'999, "@C000");
  record(day(2027, 12, 31), "Last", -999'999'999, "@C000");
  range(day(1940, 1, 1), day(2027, 12, 31));
  ASSERT_EQ(build(ReportKind::Budget), BuildResult::Built);
  // No subtotal: the day after the through date is January 1, 2028, the
  // from date's day of month: 12 x 88 years of months.
  const std::int64_t budget = std::int64_t{999'999'999} * 12 * 88;
  EXPECT_EQ(value("  C000", 2), budget);
  EXPECT_EQ(value("  C000", 1), std::int64_t{2} * 999'999'999);
  EXPECT_EQ(value("  C000", 3), std::int64_t{2} * 999'999'999 - budget);
  ASSERT_GT(budget * 140, WideAmount::kMax);
  EXPECT_EQ(value("TOTAL EXPENSES", 2), std::nullopt);
  EXPECT_EQ(text_of("TOTAL EXPENSES", 2).find_first_not_of("*. "), std::string::npos);
  EXPECT_EQ(value("TOTAL EXPENSES", 1), std::int64_t{2} * 999'999'999);
}

}  // namespace
}  // namespace kestril::test
