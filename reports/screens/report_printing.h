#pragma once
// Printing the report the report window shows (the File menu's Print while
// that window is the active one): "Print To", then the report's columns in
// strips as wide as the printer's line, each strip on pages of its own
// with the title, the date line, the page header and the strip's part of
// the column headings at the top of every page.
#include "reports/screens/report_services.h"
#include "reports/screens/shown_report.h"

namespace kestril {

void print_report(ReportServices services, ShownReport& shown);

}  // namespace kestril
