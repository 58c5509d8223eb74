#pragma once
// The column blocks of the @Category and budget reports: the label column,
// then one block of columns per period and a block for the totals, each
// with its heading centred over it.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "reports/period_sums.h"
#include "reports/report_grid.h"
#include "reports/report_rows.h"

namespace kestril {

enum class BlockHeadings : std::uint8_t {
  Category,  // rows 5 and 6 name the period
  Budget,    // row 5 names it, row 6 holds "Actual", "Budget" and "Diff"
};

struct PeriodBlocks {
  SubtotalBy by = SubtotalBy::None;
  PackedDate from = 0;
  PackedDate through = 0;
  std::vector<ReportPeriod> periods;  // P of them; none without subtotals
  std::size_t width = 1;              // columns per block

  [[nodiscard]] std::size_t count() const { return periods.size() + 1; }  // the total block last
  [[nodiscard]] bool is_total(std::size_t block) const { return block == periods.size(); }
  [[nodiscard]] std::size_t first_column(std::size_t block) const { return 1 + block * width; }
  [[nodiscard]] std::size_t last_column(std::size_t block) const { return first_column(block) + width - 1; }
  [[nodiscard]] std::size_t column_count() const { return 1 + count() * width; }
  [[nodiscard]] std::size_t last_report_column() const { return column_count() - 1; }
};

// The label column's width and the amount columns' widths.
[[nodiscard]] std::vector<int> block_widths(const PeriodBlocks& blocks, int labelWidth, int amountWidth);

// The widest label and `extra`, at least 21 and at most 50.
[[nodiscard]] int label_column_width(std::size_t widestLabel, int extra);

// Rows 5 to 7: "Category Description" over the labels, each block's
// heading, and the underline, which stops one place short at the right
// end of the label column and of each block.
void put_block_headings(ReportGrid& grid, const PeriodBlocks& blocks, BlockHeadings style);

// Right-aligned, with one blank after it unless it is the report's last column.
[[nodiscard]] CellAlign block_amount_align(const PeriodBlocks& blocks, std::size_t column);

// A row of `character` in the given columns, one place short except in the
// report's last column.
void rule_row(ReportRows& rows, const PeriodBlocks& blocks, std::span<const std::size_t> columns, char character);

}  // namespace kestril
