#pragma once
// Start Report: with the setup dialog's options in place, the search and
// the builder run and, when the builder succeeds, the report window opens
// in front of the dialog.
#include "reports/screens/report_services.h"

namespace kestril {

inline constexpr int kReportToneTicks = 200;

// True when the report window opened; otherwise the user has been told
// why (or stopped the search) and the dialog stays.
[[nodiscard]] bool start_report(ReportServices services, ReportKind kind);

}  // namespace kestril
