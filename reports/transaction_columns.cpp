/*
 * Holds the column layout shared by the transaction forms: the widths, the headings and the cells
 * of a detail row. The date width is chosen from the report's date range and later decides which
 * date format detail_row writes. The amount width must be set before widths and the headings use
 * it, which is why detail_row can also run without a grid, just noting amounts.
 */
#include "reports/transaction_columns.h"

#include <algorithm>
#include <string_view>

namespace kestril {

namespace {

// Column numbers of the detail form; widths() must list its columns in this order.
enum DetailColumn : std::size_t { kDate = 0, kNum = 1, kPayee = 2, kMemo = 3, kCleared = 4 };

constexpr std::string_view kAmountHeading = "Pmt/Dep";
constexpr std::string_view kSummaryAmountHeading = "Amount";

// A heading centred over every amount column.
void centre_over_amounts(ReportGrid& grid, const TransactionColumns& columns, std::string_view heading) {
  const std::size_t first = columns.first_amount();
  // A single column is centred by the grid itself. For several, the heading is centred over their
  // joint width: three columns of 12 make 36, so "Pmt/Dep" with its 7 characters starts (36 - 7) /
  // 2 = 14 after the first one's start. Row 6 must match kHeadingRow below.
  if (columns.amountColumns == 1) return grid.centre_text(6, first, heading);
  const int span = columns.amountWidth * static_cast<int>(columns.amountColumns);
  grid.put_text(6, grid.column_start(first) + (span - static_cast<int>(heading.size())) / 2, heading);
}

}  // namespace

std::vector<int> TransactionColumns::widths() const {
  std::vector<int> widths;
  if (summary) {
    widths.push_back(kDescriptionWidth);
    // A lone summary column has a fixed width; several share the measured one.
    widths.insert(widths.end(), amountColumns, amountColumns == 1 ? kSummaryAmountWidth : amountWidth);
    return widths;
  }
  const int amounts = amountWidth * static_cast<int>(amountColumns);
  // With one amount column the payee takes what the others leave of the line, but at least 1. With
  // several it has a fixed width, and the report becomes as wide as its columns add up to.
  const int payee = amountColumns == 1
                        ? std::max(1, kLineWidth - (dateWidth + kNumWidth + kMemoWidth + kClearedWidth + amounts))
                        : kWidePayeeWidth;
  widths = {dateWidth, kNumWidth, payee, kMemoWidth, kClearedWidth};
  widths.insert(widths.end(), amountColumns, amountWidth);
  return widths;
}

// Dates within one year need no year in the column: a range inside 1995 gives 6, one from 1995
// into 1996 gives 9.
int date_column_width(PackedDate first, PackedDate last) { return full_year_of(first) == full_year_of(last) ? 6 : 9; }

void put_transaction_headings(ReportGrid& grid, const TransactionColumns& columns) {
  constexpr std::size_t kHeadingRow = 6, kUnderlineRow = 7;
  if (columns.summary) {
    grid.centre_text(kHeadingRow, 0, "Description");
    centre_over_amounts(grid, columns, kSummaryAmountHeading);
    grid.fill(kUnderlineRow, 0, kRuleCharacter, CellAlign::RightBlank);
  } else {
    grid.centre_text(kHeadingRow, kDate, "Date");
    grid.centre_text(kHeadingRow, kNum, "Num");
    grid.centre_text(kHeadingRow, kPayee, "Payee");
    grid.centre_text(kHeadingRow, kMemo, "Memo");
    grid.text(kHeadingRow, kCleared, "Clr", CellAlign::Left);
    centre_over_amounts(grid, columns, kAmountHeading);
    for (std::size_t column : {kDate, kNum, kPayee})
      grid.fill(kUnderlineRow, column, kRuleCharacter, CellAlign::RightBlank);
    grid.fill(kUnderlineRow, kMemo, kRuleCharacter, CellAlign::Left);
    grid.character(kUnderlineRow, kCleared, kRuleCharacter, CellAlign::Centred);
  }
  for (std::size_t column = columns.first_amount(); column <= columns.last_amount(); ++column)
    grid.fill(kUnderlineRow, column, kRuleCharacter, CellAlign::Left);
}

ReportItem whole_item(const EvaluatedTransaction& transaction) {
  return {.position = transaction.position,
          .date = transaction.record.date,
          .cleared = cleared_status_of(transaction.record.flags),
          .amount = transaction.record.amount};
}

// Position, date and cleared status come from the transaction; the amount and the reference are
// the line's own.
ReportItem line_item(const EvaluatedTransaction& transaction, const ReportLine& line) {
  ReportItem item = whole_item(transaction);
  item.amount = line.line.amount;
  item.isLine = true;
  item.line = line.ref;
  return item;
}

// The last amount column is aligned differently from those before it; totals and rules in the
// category form use the same choice, so they line up with the items.
CellAlign amount_align(std::size_t column, std::size_t lastColumn) {
  return column == lastColumn ? CellAlign::Right : CellAlign::RightBlank;
}

void detail_row(ReportRows& rows, const TransactionColumns& columns, const ReportItem& item, std::size_t amountColumn) {
  // In the counting pass there is no grid to write to, so only the amount is noted for the column
  // width. Moving to the next row is left to the caller in both passes.
  if (!rows.writing()) return rows.note_amount(item.amount);
  ReportGrid& grid = rows.grid();
  const std::size_t row = rows.row();
  // Must agree with date_column_width: a width of 6 takes the short date, 9 the full one.
  if (columns.dateWidth <= 6)
    grid.short_date(row, kDate, item.date, CellAlign::Left);
  else
    grid.date(row, kDate, item.date, CellAlign::Left);
  grid.check_number(row, kNum, item.position, CellAlign::Right);
  grid.payee(row, kPayee, item.position, CellAlign::Left);
  if (item.isLine)
    grid.split_memo(row, kMemo, item.line, CellAlign::Left);
  else
    grid.memo(row, kMemo, item.position, CellAlign::Left);
  if (item.cleared != ClearedStatus::NotCleared)
    grid.character(row, kCleared, cleared_status_mark(item.cleared), CellAlign::Centred);
  const CellAlign align = amount_align(amountColumn, columns.last_amount());
  if (item.isLine)
    grid.split_amount(row, amountColumn, item.line, align);
  else
    grid.amount(row, amountColumn, item.amount, align);
}

}  // namespace kestril
