// The budget report: per budgeted category and period the actual sum, the
// budget derived from the monthly budget amount, and the difference.
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "reports/memo_categories.h"
#include "reports/period_blocks.h"
#include "reports/report_build.h"

namespace kestril {

namespace {

// The sums of one budgeted category. The sign of `monthly` puts the line under income or expenses.
// `periodSums` stays empty until an amount is added for a period, so its size must be checked
// before reading.
struct BudgetLine {
  std::size_t category = 0;  // in the catalog
  std::string label;
  Amount monthly = 0;
  std::int64_t total = 0;
  std::vector<std::int64_t> periodSums;
};

// Actual, Budget and Diff in each block.
constexpr std::size_t kActual = 0, kBudget = 1, kDiff = 2, kBlockWidth = 3;

// Holds the finished lines and writes them to whatever ReportRows it is given. write() changes
// nothing here, so that it can run once to measure and once more to fill the grid, with the same
// rows both times.
class BudgetReport {
 public:
  BudgetReport(std::vector<BudgetLine> lines, PeriodBlocks blocks, BudgetScale scale)
      : lines_(std::move(lines)), blocks_(std::move(blocks)), scale_(scale) {
    // Set before any column is asked for: each block of this report takes three.
    blocks_.width = kBlockWidth;
  }

  [[nodiscard]] const PeriodBlocks& blocks() const { return blocks_; }
  [[nodiscard]] std::size_t widest_label() const {
    std::size_t widest = 0;
    for (const BudgetLine& line : lines_) widest = std::max(widest, line.label.size());
    return widest;
  }

  // Writes the income section, the expenses and the overall total. A section gets its heading with
  // its first line, and an empty totals vector marks one that has not begun; a section without
  // lines leaves no heading and no total.
  void write(ReportRows& rows) const {
    std::vector<std::size_t> amountColumns;
    for (std::size_t column = 1; column < blocks_.column_count(); ++column) amountColumns.push_back(column);
    std::vector<std::int64_t> incomeTotals, expenseTotals;
    bool any = false;
    for (const bool income : {true, false}) {
      std::vector<std::int64_t>& totals = income ? incomeTotals : expenseTotals;
      // Only the rows are told to negate; the sums keep their stored signs, so that the overall
      // total can simply add them: income 3000 and expenses -2000 give 1000.
      rows.set_negated(!income);
      for (const BudgetLine& line : lines_) {
        // A monthly budget of 0 goes under INCOME.
        if ((line.monthly >= 0) != income) continue;
        if (totals.empty()) {
          // An empty row separates the sections, but does not precede the first.
          if (any) rows.next();
          rows.column_label(0, income ? "INCOME" : "EXPENSES");
          rows.next();
          totals.assign(blocks_.column_count(), 0);
          any = true;
        }
        const std::vector<std::int64_t> cells = line_cells(line);
        for (std::size_t column = 1; column < cells.size(); ++column) totals[column] += cells[column];
        cells_row(rows, "  " + line.label, cells);
      }
      if (!totals.empty()) {
        rule_row(rows, blocks_, amountColumns, '-');
        cells_row(rows, income ? "TOTAL INCOME" : "TOTAL EXPENSES", totals);
      }
      rows.set_negated(false);
    }
    if (!any) return;
    std::vector<std::int64_t> overall(blocks_.column_count(), 0);
    // A section without lines has an empty vector, which must not be indexed and counts as 0.
    for (std::size_t column = 1; column < overall.size(); ++column)
      overall[column] =
          (incomeTotals.empty() ? 0 : incomeTotals[column]) + (expenseTotals.empty() ? 0 : expenseTotals[column]);
    rows.next();
    rule_row(rows, blocks_, amountColumns, '=');
    cells_row(rows, "OVERALL TOTAL", overall);
  }

 private:
  // The line's value in every column (column 0, the label's, unused).
  [[nodiscard]] std::vector<std::int64_t> line_cells(const BudgetLine& line) const {
    std::vector<std::int64_t> cells(blocks_.column_count(), 0);
    const std::int64_t perPeriod = scaled_budget(line.monthly, scale_);
    // No periods count as one, so that the total's budget is then one scaled budget and not 0.
    // With four periods of 250 it is 1000.
    const auto periods = static_cast<std::int64_t>(std::max<std::size_t>(blocks_.periods.size(), 1));
    for (std::size_t block = 0; block < blocks_.count(); ++block) {
      const bool total = blocks_.is_total(block);
      // A category that received no amounts has no period sums, and its periods show 0.
      const std::int64_t actual = total ? line.total : (block < line.periodSums.size() ? line.periodSums[block] : 0);
      const std::int64_t budget = total ? perPeriod * periods : perPeriod;
      const std::size_t first = blocks_.first_column(block);
      cells[first + kActual] = actual;
      cells[first + kBudget] = budget;
      // Taken on stored signs: an expense budget of -500 with -450 spent gives +50, before the
      // section's negation.
      cells[first + kDiff] = actual - budget;
    }
    return cells;
  }

  void cells_row(ReportRows& rows, std::string_view label, const std::vector<std::int64_t>& cells) const {
    rows.column_label(0, label);
    for (std::size_t column = 1; column < cells.size(); ++column)
      rows.sum(column, cells[column], block_amount_align(blocks_, column));
    rows.next();
  }

  std::vector<BudgetLine> lines_;
  PeriodBlocks blocks_;
  BudgetScale scale_;
};

}  // namespace

// Makes a line for each budgeted category, adds the selected amounts to them, then lays the report
// out in two passes. Budgeted categories without any transaction keep their row, as long as the
// selection found something.
BuildResult build_budget_report(const ReportRequest& request, Report& report) {
  const CategoryCatalog& categories = request.categories;
  std::vector<BudgetLine> lines;
  // From catalog position to position in `lines`; nothing for a category left out of the budget.
  std::vector<std::optional<std::size_t>> lineOf(categories.size());
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const CategoryEntry& entry = categories.at(i);
    if (!entry.budgetInclude) continue;
    lineOf[i] = lines.size();
    lines.push_back(
        {.category = i, .label = entry.description.empty() ? entry.name : entry.description, .monthly = entry.budget});
  }
  // Ends here before the account is read.
  if (lines.empty()) return BuildResult::NoBudgets;

  const ReportFilter& filter = request.filter;
  const SubtotalBy by = request.options.categorySubtotal;
  PeriodBlocks blocks{.by = by,
                      .from = filter.from,
                      .through = filter.through,
                      .periods = summed_periods(by, filter.from, filter.through)};
  const auto add = [&](std::optional<std::size_t> category, Amount amount, PackedDate date) {
    // Amounts without a category, or in one that is not budgeted, are left out of the report.
    if (!category || !lineOf[*category]) return;
    BudgetLine& line = lines[*lineOf[*category]];
    line.total += amount;
    if (blocks.periods.empty()) return;
    // Sizes the sums at the first amount, with zeros; later calls leave them as they are.
    line.periodSums.resize(blocks.periods.size());
    line.periodSums[period_index(blocks.periods, date)] += amount;
  };
  // The category of a memo is the first its "@" words name.
  MemoCategories memos(categories, false);
  const auto first_category = [&](std::string_view memo) -> std::optional<std::size_t> {
    const std::vector<std::size_t>& path = memos.of(memo).path;
    if (path.empty()) return std::nullopt;
    return path.front();
  };
  // Where the memo decided the match and names a category, the whole amount goes there and the
  // lines are not looked at, so nothing is counted twice. Otherwise each included line goes to the
  // category of its own memo.
  const SelectAction action = [&](EvaluatedTransaction& t) {
    if (t.outcome.memoDecided) {
      if (const std::optional<std::size_t> category = first_category(t.record.memo)) {
        add(category, t.record.amount, t.record.date);
        return true;
      }
    }
    for (const ReportLine& line : t.lines)
      if (line.included) add(first_category(line.line.memo), line.line.amount, t.record.date);
    return true;
  };
  switch (select_transactions(request.account, filter, {.memo = true}, action, request.stop)) {
    case SelectionResult::Found: break;
    case SelectionResult::NothingFound: return BuildResult::NothingFound;
    case SelectionResult::Stopped: return BuildResult::Stopped;
  }

  // `add` works on `lines` and `blocks` by reference, so they may be moved away only now that the
  // selection is over.
  const BudgetReport layout(std::move(lines), std::move(blocks), budget_scale(by, filter.from, filter.through));
  // Without a grid this pass only finds the number of rows and the widest amount, which the column
  // widths and the grid need.
  ReportRows counting(nullptr);
  layout.write(counting);
  const std::vector<int> widths = block_widths(layout.blocks(), label_column_width(layout.widest_label(), 3),
                                               amount_column_width(counting.widest_amount()));
  ReportGrid& grid = lay_out_report(request, report, widths, counting.rows());
  put_block_headings(grid, layout.blocks(), BlockHeadings::Budget);
  ReportRows writing(&grid);
  layout.write(writing);
  return BuildResult::Built;
}

}  // namespace kestril
