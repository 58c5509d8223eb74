/*
 * Prints a wide grid in pieces: print_strips works out the character ranges, and strip_text cuts
 * one such range out of a row's text.
 */
#include "reports/report_strips.h"

#include <algorithm>

#include "reports/report_rows.h"

namespace kestril {

std::vector<PrintStrip> print_strips(const ReportGrid& grid, int width) {
  std::vector<PrintStrip> strips;
  const int total = grid.total_width();
  for (int start = 0; start < total;) {
    int end = start;
    for (std::size_t column = 0; column < grid.column_count(); ++column) {
      const int boundary = grid.column_start(column) + grid.width(column);
      if (boundary <= start) continue;
      if (boundary - start > width) break;
      end = boundary;
    }
    // No whole column fitted. A first column of 25 at width 10 gives 0 to 10 and 10 to 20; its
    // last 5 characters then share a strip with the columns that still fit.
    if (end == start) end = std::min(start + width, total);
    strips.push_back({start, end});
    start = end;
  }
  return strips;
}

std::string strip_text(GridText& text, std::size_t row, PrintStrip strip) {
  std::string line = text.row_text(row);
  // The start is held to the line's length because substr throws beyond it.
  line = line.substr(std::min<std::size_t>(static_cast<std::size_t>(strip.start), line.size()),
                     static_cast<std::size_t>(strip.end - strip.start));
  std::replace(line.begin(), line.end(), kRuleCharacter, '-');
  // For an all-blank line the search gives npos, and npos + 1 is 0, so the whole line goes.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace kestril
