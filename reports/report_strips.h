#pragma once
// A report printed on paper narrower than the report: its columns in
// strips no wider than the line, each strip printed on pages of its own.
#include <string>
#include <vector>

#include "reports/grid_text.h"

namespace kestril {

// Characters start .. end - 1 of the grid's rows.
struct PrintStrip {
  int start = 0;
  int end = 0;
  friend bool operator==(const PrintStrip&, const PrintStrip&) = default;
};

// Each strip takes whole columns from its first while they fit `width`;
// a column wider than that is cut at `width` and the next strip starts
// inside it. REQUIRES: width > 0.
[[nodiscard]] std::vector<PrintStrip> print_strips(const ReportGrid& grid, int width);

// A row's characters of a strip as printed: the screen's horizontal rule
// printed as "-", the trailing blanks left out.
[[nodiscard]] std::string strip_text(GridText& text, std::size_t row, PrintStrip strip);

}  // namespace kestril
