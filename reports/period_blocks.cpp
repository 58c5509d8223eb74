/*
 * Names and lays out the column blocks: column widths, the heading rows 5 to 7 and ruled rows.
 * `put_block_headings` goes through the blocks, gets each one's title from its period's start and
 * end, and centres it over the block's columns; the block after the last period is the total and
 * shows the whole date range. The grid needs its column widths before the headings are put, since
 * centring is worked out from them.
 */
#include "reports/period_blocks.h"

#include <algorithm>
#include <array>

#include "common/date_text.h"
#include "common/day_number.h"
#include "common/padding.h"

namespace kestril {

namespace {

// One more than the 20 characters of "Category Description", which stands in this column.
constexpr int kNarrowestLabel = 21;
constexpr int kWidestLabel = 50;
constexpr std::array<std::string_view, 3> kBudgetColumns = {"Actual", "Budget", "Diff"};

std::string trimmed(std::string_view text) { return std::string(without_surrounding_blanks(text)); }

std::string printed(PackedDate date) { return trimmed(date_to_printed_text(date)); }
std::string month_day(PackedDate date) { return trimmed(date_to_printed_text(date).substr(0, 5)); }
// The printed date without its day.
std::string month_year(PackedDate date) {
  // Takes characters by position, the month with its slash and the two-digit year: "03/15/27"
  // gives "03/27".
  const std::string text = date_to_printed_text(date);
  return trimmed(text.substr(0, 3) + text.substr(6, 2));
}

// The day before the next period's start (12/31/2027 when there is none).
PackedDate period_end(const PeriodBlocks& blocks, const ReportPeriod& period) {
  const PackedDate next = next_period_start(blocks.by, period.start, blocks.through);
  // The step back goes through day numbers because it may cross a month: before 4/1 comes 3/31.
  return next == 0 ? kLastEnteredDate : day_number_to_date(date_to_day_number(next) - 1);
}

struct BlockTitle {
  std::string upper;  // row 5
  std::string lower;  // row 6 (the @Category report's)
};

BlockTitle category_title(const PeriodBlocks& blocks, std::size_t block) {
  // The total has no entry in `periods`, so it must be dealt with before the lookup below.
  if (blocks.is_total(block)) return {printed(blocks.from) + "-", printed(blocks.through)};
  const ReportPeriod& period = blocks.periods[block];
  const PackedDate end = period_end(blocks, period);
  switch (blocks.by) {
    case SubtotalBy::Week: return {"Week of", month_day(period.start)};
    case SubtotalBy::TwoWeeks:
    case SubtotalBy::HalfMonth: return {month_day(period.start) + "-", month_day(end)};
    // With no upper part, the name stands in row 6, right above the underline.
    case SubtotalBy::Month: return {"", month_year(period.start)};
    case SubtotalBy::Quarter: return {month_year(period.start) + " -", month_year(end)};
    default: return {"", std::to_string(full_year_of(period.start))};
  }
}

std::string budget_title(const PeriodBlocks& blocks, std::size_t block) {
  if (blocks.is_total(block)) return printed(blocks.from) + " - " + printed(blocks.through);
  const ReportPeriod& period = blocks.periods[block];
  const PackedDate end = period_end(blocks, period);
  switch (blocks.by) {
    case SubtotalBy::Week: return "Week of " + month_day(period.start);
    case SubtotalBy::TwoWeeks:
    case SubtotalBy::HalfMonth: return month_day(period.start) + " - " + month_day(end);
    case SubtotalBy::Month: return month_year(period.start);
    case SubtotalBy::Quarter: return month_year(period.start) + " - " + month_year(end);
    default: return std::to_string(full_year_of(period.start));
  }
}

void centre_over_block(ReportGrid& grid, const PeriodBlocks& blocks, std::size_t row, std::size_t block,
                       std::string_view text) {
  if (text.empty()) return;
  const std::size_t first = blocks.first_column(block);
  // From the first column's left edge to the last one's right edge. Over 36 places a title of 12
  // starts 12 in; one wider than the block starts at its left edge.
  const int span =
      grid.column_start(blocks.last_column(block)) + grid.width(blocks.last_column(block)) - grid.column_start(first);
  grid.put_text(row, grid.column_start(first) + std::max(0, (span - static_cast<int>(text.size())) / 2), text);
}

}  // namespace

std::vector<int> block_widths(const PeriodBlocks& blocks, int labelWidth, int amountWidth) {
  std::vector<int> widths(blocks.column_count(), amountWidth);
  widths[0] = labelWidth;
  return widths;
}

int label_column_width(std::size_t widestLabel, int extra) {
  // Limited before the cast so that a huge length cannot overflow int. A label of 12 with 2 extra
  // gives 21, one of 49 with 2 extra gives 50.
  return std::clamp(static_cast<int>(std::min<std::size_t>(widestLabel, kWidestLabel)) + extra, kNarrowestLabel,
                    kWidestLabel);
}

CellAlign block_amount_align(const PeriodBlocks& blocks, std::size_t column) {
  return column == blocks.last_report_column() ? CellAlign::Right : CellAlign::RightBlank;
}

void put_block_headings(ReportGrid& grid, const PeriodBlocks& blocks, BlockHeadings style) {
  grid.centre_text(6, 0, "Category Description");
  grid.fill(7, 0, kRuleCharacter, CellAlign::RightBlank);
  for (std::size_t block = 0; block < blocks.count(); ++block) {
    if (style == BlockHeadings::Category) {
      const BlockTitle title = category_title(blocks, block);
      centre_over_block(grid, blocks, 5, block, title.upper);
      centre_over_block(grid, blocks, 6, block, title.lower);
    } else {
      centre_over_block(grid, blocks, 5, block, budget_title(blocks, block));
      // Stops at the block's width too, so a narrow block does not write into the next one.
      for (std::size_t i = 0; i < blocks.width && i < kBudgetColumns.size(); ++i)
        grid.centre_text(6, blocks.first_column(block) + i, kBudgetColumns[i]);
    }
    for (std::size_t column = blocks.first_column(block); column <= blocks.last_column(block); ++column)
      grid.fill(7, column, kRuleCharacter,
                column == blocks.last_column(block) ? CellAlign::RightBlank : CellAlign::Left);
  }
}

// Fills the current row of `rows` and moves on by one, even when `columns` is empty.
void rule_row(ReportRows& rows, const PeriodBlocks& blocks, std::span<const std::size_t> columns, char character) {
  for (const std::size_t column : columns) rows.fill(column, character, block_amount_align(blocks, column));
  rows.next();
}

}  // namespace kestril
