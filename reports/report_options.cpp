/*
 * Supplies a report's default date range and the two heading lines that follow from its options:
 * the title and the date line.
 */
#include "reports/report_options.h"

#include <array>
#include <string_view>

#include "common/date_text.h"
#include "common/padding.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, 3> kUntitled = {"TRANSACTION REPORT", "@CATEGORY REPORT", "BUDGET REPORT"};
// The names of subtotal choices 1 to 8.
constexpr std::array<std::string_view, 8> kSubtotalNames = {"WEEK", "EVERY TWO WEEKS", "HALF MONTH", "MONTH", "QUARTER",
                                                            "YEAR", "PAYEE",           "@CATEGORY"};

}  // namespace

void ReportOptions::propose_dates(PackedDate today) {
  // A from date other than 0 means a range was already proposed or chosen, so neither date is
  // touched again.
  if (from != 0) return;
  from = make_packed_date(full_year_of(today), 1, 1);
  through = today;
}

std::string report_title(ReportKind kind, const ReportOptions& options) {
  const std::string_view typed = without_trailing_blanks(options.title(kind));
  if (!typed.empty()) return std::string(typed);
  std::string title(kUntitled[static_cast<std::size_t>(kind)]);
  const auto by = static_cast<std::size_t>(options.subtotal(kind));
  // The names start at choice 1, hence by - 1: Month is 4 and takes kSubtotalNames[3], giving
  // "BUDGET REPORT BY MONTH". None is 0 and adds nothing.
  if (by != 0 && by <= kSubtotalNames.size()) title += " BY " + std::string(kSubtotalNames[by - 1]);
  return title;
}

std::string report_date_line(PackedDate from, PackedDate through) {
  return date_to_printed_text(from) + " Through " + date_to_printed_text(through);
}

}  // namespace kestril
