#include "reports/screens/report_printing.h"

#include <string>
#include <vector>

#include "reports/report_strips.h"
#include "shell/framework/help_numbers.h"

namespace kestril {

namespace {

// The strips and their lines; false once the job has ended.
bool print_strips_of(PrintEngine& engine, const ReportGrid& grid, GridText& text, int width) {
  PrintStrip strip;
  engine.set_page_start_hook([&] {
    for (std::size_t row = gridrow::kFirstHeading; row <= gridrow::kLastHeading; ++row)
      if (!engine.print_line(strip_text(text, row, strip))) return false;
    return true;
  });
  for (const PrintStrip& next : print_strips(grid, width)) {
    strip = next;
    for (std::size_t row = gridrow::kBody; row < grid.row_count(); ++row)
      if (!engine.print_line(strip_text(text, row, strip))) return false;
    if (!engine.end_page()) return false;
  }
  return true;
}

}  // namespace

void print_report(ReportServices services, ShownReport& shown) {
  PrintEngine& engine = services.printEngine;
  const int setup = engine.print_to_dialog(false, help::kPrintTo, 0);
  if (setup == kPrintToCancelled) return;
  engine.end_job(true);
  if (!engine.begin_job(setup)) return;
  const ReportGrid& grid = *shown.report.grid;
  const int width = engine.set_width(grid.total_width());
  // Both centred by their tabs; the engine holds on to the strings.
  const std::string title = "\t" + shown.report.title + "\t";
  const std::string dateLine = "\t" + shown.report.dateLine + "\t";
  engine.build_page_header(services.accountName, services.today);
  engine.set_headings({&title, &dateLine, &engine.account_and_page_line(), &engine.date_line()});
  GridText text(grid, shown.source);
  bool printed = false;
  try {
    printed = print_strips_of(engine, grid, text, width);
  } catch (const ReferenceUnreadable&) {
    // The read error has been told: the job is abandoned.
  }
  engine.set_page_start_hook({});
  engine.end_job(!printed);
}

}  // namespace kestril
