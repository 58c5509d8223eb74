// The transaction report by time periods (subtotal 0 to 6): the selected
// transactions in register order with a total per period, the running
// balance when the report sums the whole account, and the closing totals.
#include "common/date_text.h"
#include "common/day_number.h"
#include "reports/report_build.h"
#include "reports/transaction_columns.h"
#include "reports/transaction_forms.h"

namespace kestril {

namespace {

std::string printed(PackedDate date) { return date_to_printed_text(date); }

// Goes through the day number so that month and year ends come out right: the day before 1 January
// is 31 December of the previous year.
PackedDate day_before(PackedDate date) { return day_number_to_date(date_to_day_number(date) - 1); }

// Writes the whole report in one pass that keeps its running figures in locals, so it can run
// twice: first against rows that only count, then against the grid. The columns are held by
// reference, so the amount width found by the first pass is in force for the second.
class TimeForm {
 public:
  TimeForm(const ReportRequest& request, const TransactionColumns& columns)
      : request_(request),
        columns_(columns),
        by_(request.options.transactionSubtotal),
        unrestricted_(!request.filter.restricted()),
        reads_(reads_for(request.filter, {})) {}

  // One pass over the register; false when it was stopped or a read failed.
  [[nodiscard]] BuildResult pass(ReportRows& rows) {
    ReportAccount& account = request_.account;
    const ReportFilter& filter = request_.filter;
    const PositionRange range = positions_dated(account, filter.from, filter.through);
    std::int64_t balance = 0;
    // The opening balance adds up each entry before the range, selected or not, from the index
    // entries alone. Positions start at 1.
    for (std::size_t position = 1; position < range.lo; ++position) balance += account.entry(position).entryAmount;
    const std::size_t amountColumn = columns_.last_amount();
    if (unrestricted_) balance_rows(rows, day_before(filter.from), balance);

    std::int64_t overall = 0, income = 0, expenses = 0;
    // Carries on from one period to the next: each period starts at the entry where the last one
    // stopped, which relies on periods and entries both being in date order.
    std::size_t position = range.lo;
    std::size_t step = 0;
    EvaluatedTransaction evaluated;
    for (const ReportPeriod& period : report_periods(by_, filter.from, filter.through)) {
      std::int64_t total = 0;
      for (; position <= range.hi && account.entry(position).entryDate <= period.end; ++position) {
        // Counts skipped entries too, so a long run of unselected ones can still be stopped. The
        // first test comes at step 0.
        if (step++ % kPositionsPerStopTest == 0 && request_.stop && request_.stop()) return BuildResult::Stopped;
        const IndexEntry& entry = account.entry(position);
        // Added before the selection test, because the balance covers the whole account and not
        // just the rows printed.
        balance += entry.entryAmount;
        if (!is_selected(entry)) continue;
        if (!evaluate_transaction(account, filter, reads_, position, evaluated)) return BuildResult::ReadFailed;
        const auto count = [&](const ReportItem& item) {
          total += item.amount;
          (item.amount < 0 ? expenses : income) += item.amount;
          if (!columns_.summary) {
            detail_row(rows, columns_, item, amountColumn);
            rows.next();
          }
        };
        // A transaction decided as a whole makes one item with its full amount; otherwise each
        // included line is an item of its own.
        if (evaluated.outcome.memoDecided) {
          count(whole_item(evaluated));
          continue;
        }
        for (const ReportLine& line : evaluated.lines)
          if (line.included) count(line_item(evaluated, line));
      }
      if (!columns_.summary) {
        rows.fill(amountColumn, '-', CellAlign::Left);
        rows.next();
      }
      total_row(rows, "TOTAL " + printed(period.start) + " - " + printed(period.end), total, amountColumn);
      rows.next();
      if (unrestricted_) balance_rows(rows, period.end, balance);
      overall += total;
    }
    if (by_ != SubtotalBy::None) {
      rows.fill(amountColumn, '=', CellAlign::Left);
      rows.next();
      total_row(rows, "OVERALL TOTAL " + printed(filter.from) + " - " + printed(filter.through), overall, amountColumn);
      rows.next();
    }
    rows.next();
    closing_rows(rows, income, expenses);
    return BuildResult::Built;
  }

 private:
  void balance_rows(ReportRows& rows, PackedDate date, std::int64_t balance) {
    total_row(rows, "BALANCE " + printed(date), balance, columns_.last_amount());
    rows.next();
  }

  static void total_row(ReportRows& rows, const std::string& label, std::int64_t amount, std::size_t column) {
    rows.label(0, label);
    rows.sum(column, amount, CellAlign::Right);
    rows.next();
  }

  // There is one amount column here, so first and last are the same: column 5 in the detail form,
  // 1 in the summary.
  void closing_rows(ReportRows& rows, std::int64_t income, std::int64_t expenses) {
    const std::size_t column = columns_.first_amount();
    const CellAlign align = amount_align(column, columns_.last_amount());
    rows.label(0, "TOTAL INCOME");
    rows.sum(column, income, align);
    rows.next();
    rows.label(0, "TOTAL EXPENSES");
    // Expenses are summed as a negative figure and printed with the sign turned: income 500 and
    // expenses -200 print as 500, 200 and a net total of 300.
    rows.sum(column, -expenses, align);
    rows.next();
    rows.fill(column, '=', CellAlign::Left);
    rows.next();
    rows.label(0, "NET TOTAL");
    rows.sum(column, income + expenses, align);
    rows.next();
  }

  const ReportRequest& request_;
  const TransactionColumns& columns_;
  SubtotalBy by_;
  bool unrestricted_;
  ReportReads reads_;
};

}  // namespace

BuildResult build_time_form(const ReportRequest& request, Report& report, bool summary) {
  const ReportFilter& filter = request.filter;
  // Run without an action, just for its result, so that an empty selection ends before anything is
  // laid out.
  switch (select_transactions(request.account, filter, {}, {}, request.stop)) {
    case SelectionResult::Found: break;
    case SelectionResult::NothingFound: return BuildResult::NothingFound;
    case SelectionResult::Stopped: return BuildResult::Stopped;
  }
  TransactionColumns columns{.summary = summary};
  // The unrestricted form opens with a balance dated one day before the range. A report from 1
  // January to 31 December therefore touches two years and gets the 9-wide date column.
  const PackedDate first = filter.restricted() ? filter.from : day_before(filter.from);
  columns.dateWidth = date_column_width(first, filter.through);
  TimeForm form(request, columns);

  ReportRows counting(nullptr);
  // A stop or failed read in the counting pass returns before the report is laid out. The writing
  // pass reads the transactions again and can end the same way, so its result is returned too.
  if (const BuildResult counted = form.pass(counting); counted != BuildResult::Built) return counted;
  columns.amountWidth = amount_column_width(counting.widest_amount());
  ReportGrid& grid = lay_out_report(request, report, columns.widths(), counting.rows());
  put_transaction_headings(grid, columns);
  ReportRows writing(&grid);
  return form.pass(writing);
}

}  // namespace kestril
