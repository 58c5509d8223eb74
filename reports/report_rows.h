#pragma once
// The body rows of a report, written in two passes with the same logic:
// the first only counts the rows and finds the widest amount (the grid's
// columns are laid out from that), the second writes the cells.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reports/report_grid.h"

namespace kestril {

// The body starts here; row 8 stays empty.
inline constexpr std::size_t kFirstBodyRow = 9;
// Screen characters of the column headings' underline.
inline constexpr char kRuleCharacter = '\xC4';

class ReportRows {
 public:
  // Counting while `grid` is null.
  explicit ReportRows(ReportGrid* grid, std::size_t first = kFirstBodyRow) : grid_(grid), row_(first) {}

  [[nodiscard]] bool writing() const { return grid_ != nullptr; }
  // REQUIRES: writing().
  [[nodiscard]] ReportGrid& grid() { return *grid_; }
  [[nodiscard]] std::size_t row() const { return row_; }
  // The rows the grid needs: those written so far.
  [[nodiscard]] std::size_t rows() const { return row_; }
  void next(std::size_t rows = 1) { row_ += rows; }

  void label(int offset, std::string_view text);
  // A label held in one column, cut to its width when shown.
  void column_label(std::size_t column, std::string_view text);
  // A sum in an amount cell; one beyond the 48 bits of a wide amount
  // shows as "*" across the cell rather than as a wrong number.
  void sum(std::size_t column, std::int64_t cents, CellAlign align);
  // Counts an amount a reference cell will show (a split line's).
  void note_amount(std::int64_t cents);
  void fill(std::size_t column, char character, CellAlign align);
  // While set, sums are shown negated (the grid's sign flag).
  void set_negated(bool negated);

  // The length of the widest amount written out, as the counting pass found.
  [[nodiscard]] int widest_amount() const { return widest_; }

 private:
  ReportGrid* grid_;
  std::size_t row_;
  int widest_ = 0;
  bool negated_ = false;
};

// Amount columns: the widest amount and two more, at least 9.
[[nodiscard]] int amount_column_width(int widest);

[[nodiscard]] bool fits_wide_amount(std::int64_t cents);

}  // namespace kestril
