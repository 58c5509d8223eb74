#pragma once
// The three forms of the transaction report, by its "Subtotal by" choice;
// `summary` for "Show totals only".
#include "reports/report_build.h"

namespace kestril {

[[nodiscard]] BuildResult build_time_form(const ReportRequest& request, Report& report, bool summary);
[[nodiscard]] BuildResult build_payee_form(const ReportRequest& request, Report& report, bool summary);
[[nodiscard]] BuildResult build_category_form(const ReportRequest& request, Report& report, bool summary);

}  // namespace kestril
