/*
 * Prepares what the three kinds of report have in common, then leaves selecting and filling to the
 * builder of the kind, which calls back lay_out_report once its columns are known.
 */
#include "reports/report_build.h"

namespace kestril {

BuildResult build_report(const ReportRequest& request, Report& report) {
  // A build that ends early must not leave the previous grid behind.
  report.grid.reset();
  report.kind = request.kind;
  report.title = report_title(request.kind, request.options);
  report.dateLine = report_date_line(request.filter.from, request.filter.through);
  report.fixedFirstColumn = request.kind != ReportKind::Transaction;
  switch (request.kind) {
    case ReportKind::Transaction: return build_transaction_report(request, report);
    case ReportKind::Category: return build_category_report(request, report);
    case ReportKind::Budget: return build_budget_report(request, report);
  }
  return BuildResult::NothingFound;
}

ReportGrid& lay_out_report(const ReportRequest& request, Report& report, std::span<const int> widths,
                           std::size_t rows) {
  // The returned reference holds only until report.grid is reset or replaced.
  ReportGrid& grid = report.grid.emplace(request.memory);
  grid.lay_out(widths, rows);
  put_title_block(grid, report.title, report.dateLine, request.accountName, request.today);
  return grid;
}

}  // namespace kestril
