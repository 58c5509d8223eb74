#pragma once
// The report grid as text: each cell written in its column's width, as
// the report window shows it and printing prints it.
#include <cstddef>
#include <string>

#include "reports/report_account.h"
#include "reports/report_grid.h"

namespace kestril {

// Thrown when a cell names a transaction or split line that cannot be
// read (the read error has been told); caught where the report is shown
// or printed.
struct ReferenceUnreadable {};

class GridText {
 public:
  GridText(const ReportGrid& grid, ReportAccount& account) : grid_(grid), account_(account) {}

  // Exactly the column's width: a missing cell is blanks, an unknown type
  // "?" across the cell.
  [[nodiscard]] std::string cell_text(std::size_t row, std::size_t column);
  // The cells of every column side by side: total_width() characters.
  [[nodiscard]] std::string row_text(std::size_t row);

 private:
  // The record of the transaction at `position`, read once for the cells
  // of one row.
  const ReportTransaction& transaction(std::size_t position);
  [[nodiscard]] std::string content(const CellValue& cell, int room);

  const ReportGrid& grid_;
  ReportAccount& account_;
  std::size_t readPosition_ = 0;
  ReportTransaction read_;
};

}  // namespace kestril
