#pragma once
// Building a report: what a builder is given, what it makes, and the
// builders of the three reports. A builder selects the transactions,
// lays out the grid in report memory and fills it. Running out of report
// memory throws ReportOutOfMemory out of it.
#include <memory>
#include <optional>
#include <string>

#include "common/packed_date.h"
#include "reports/category_catalog.h"
#include "reports/report_account.h"
#include "reports/report_filter.h"
#include "reports/report_grid.h"
#include "reports/report_memory.h"
#include "reports/report_options.h"
#include "reports/report_selection.h"

namespace kestril {

struct ReportRequest {
  ReportKind kind = ReportKind::Transaction;
  const ReportOptions& options;
  const ReportFilter& filter;
  // The account's @Categories, with their flags and budget amounts.
  const CategoryCatalog& categories;
  std::string accountName;
  PackedDate today = 0;
  ReportAccount& account;
  ReportMemory& memory;
  StopTest stop;
};

enum class BuildResult : std::uint8_t {
  Built,
  NothingFound,  // "No Items Found" is due
  NoBudgets,     // "No Budgets Found" is due
  Stopped,       // by the user: no message
  ReadFailed,    // a record could not be read (told)
};

// A finished report: its grid and what printing heads each page with.
struct Report {
  ReportKind kind = ReportKind::Transaction;
  std::string title;
  std::string dateLine;
  // The @Category and budget reports keep their label column at the left
  // while the rest scrolls sideways.
  bool fixedFirstColumn = false;
  std::optional<ReportGrid> grid;
};

// The builder of the request's kind.
[[nodiscard]] BuildResult build_report(const ReportRequest& request, Report& report);

[[nodiscard]] BuildResult build_transaction_report(const ReportRequest& request, Report& report);
[[nodiscard]] BuildResult build_category_report(const ReportRequest& request, Report& report);
[[nodiscard]] BuildResult build_budget_report(const ReportRequest& request, Report& report);

// The grid of `rows` rows and the title block, once the builder knows its
// columns.
ReportGrid& lay_out_report(const ReportRequest& request, Report& report, std::span<const int> widths, std::size_t rows);

}  // namespace kestril
