#pragma once
// The report window: the title block, the column headings and up to nine
// body rows of a finished report, scrolling up and down and sideways (the
// headings with the body; the label column of the @Category and budget
// reports stays at the left). Closing it releases the report's memory.
#include <memory>

#include "reports/screens/report_services.h"
#include "reports/screens/shown_report.h"

namespace kestril {

inline constexpr int kReportWindowColumns = 77;  // of the report, beside the scroll bar
inline constexpr int kReportBodyRows = 9;

// Opens the window in front of the setup dialog, owning `report`.
void open_report_window(ReportServices services, std::shared_ptr<ShownReport> report);

// The window's column where the report's first column is drawn: reports
// narrower than 75 columns are centred.
[[nodiscard]] int report_window_offset(int totalWidth);

}  // namespace kestril
