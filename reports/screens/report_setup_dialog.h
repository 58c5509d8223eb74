#pragma once
// The setup dialog of the three reports ("Create Transaction Report",
// "Create @Category Report", "Create Budget Report"): every option of
// the report, opened with the values of the last use; Enter or "Start
// Report" runs the report, Esc closes the dialog.
#include "reports/screens/report_services.h"

namespace kestril {

// REQUIRES: an account is open and no other window is.
void open_report_setup(ReportServices services, ReportKind kind);

}  // namespace kestril
