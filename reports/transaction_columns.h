#pragma once
// The columns of the transaction report and its detail rows. The detail
// forms have Date, Num, Payee, Memo, Clr and the amount columns; the
// summary forms ("Show totals only") a Description column and the
// amount columns.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/amount.h"
#include "common/packed_date.h"
#include "reports/report_account.h"
#include "reports/report_rows.h"
#include "reports/report_selection.h"

namespace kestril {

struct TransactionColumns {
  static constexpr int kNumWidth = 7;
  static constexpr int kMemoWidth = 31;
  static constexpr int kClearedWidth = 3;
  static constexpr int kLineWidth = 77;       // the payee column takes what the others leave
  static constexpr int kWidePayeeWidth = 40;  // with more than one amount column
  static constexpr int kDescriptionWidth = 50;
  static constexpr int kSummaryAmountWidth = 13;

  bool summary = false;
  int dateWidth = 6;  // 6 for month and day, 9 for the full date
  std::size_t amountColumns = 1;
  int amountWidth = 9;

  [[nodiscard]] std::vector<int> widths() const;
  [[nodiscard]] std::size_t first_amount() const { return summary ? 1 : 5; }
  [[nodiscard]] std::size_t last_amount() const { return first_amount() + amountColumns - 1; }
  // Where the payee and @Category forms put their labels: the Payee column,
  // or the start of the summary's Description.
  [[nodiscard]] int label_offset() const { return summary ? 0 : dateWidth + kNumWidth; }
};

// 6 when both dates lie in one year, else 9.
[[nodiscard]] int date_column_width(PackedDate first, PackedDate last);

// Rows 6 and 7: the headings and their underline.
void put_transaction_headings(ReportGrid& grid, const TransactionColumns& columns);

// One row of the detail forms: a whole transaction, or one split line of it.
struct ReportItem {
  std::size_t position = 0;
  PackedDate date = 0;
  ClearedStatus cleared = ClearedStatus::NotCleared;
  Amount amount = 0;  // the transaction's, or the line's
  bool isLine = false;
  SplitLineRef line;
};

[[nodiscard]] ReportItem whole_item(const EvaluatedTransaction& transaction);
[[nodiscard]] ReportItem line_item(const EvaluatedTransaction& transaction, const ReportLine& line);

// Date, number, payee, memo (the line's for a line), cleared mark and the
// amount in `amountColumn`.
void detail_row(ReportRows& rows, const TransactionColumns& columns, const ReportItem& item, std::size_t amountColumn);

// Right-aligned, with one blank after it unless it is the last column.
[[nodiscard]] CellAlign amount_align(std::size_t column, std::size_t lastColumn);

}  // namespace kestril
