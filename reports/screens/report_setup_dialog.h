#pragma once
// The setup dialog of the three reports ("Create Transaction Report",
// "Create @Category Report", "Create Budget Report"): every option of
// the report, opened with the values of the last use; Enter or "Start
// Report" runs the report, Esc closes the dialog.
#include "reports/screens/report_services.h"

namespace kestril {

// Opens the setup dialog of `kind`; Start Report then runs the search and
// the builder and opens the report window. REQUIRES: an account is open
// and no other window is.
void run_report(ReportServices services, ReportKind kind);

}  // namespace kestril
