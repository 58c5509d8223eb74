#pragma once
// A finished report while its window is open: the report memory it lives
// in, the account its reference cells read, and where the window stands.
#include <cstddef>

#include "reports/report_build.h"
#include "reports/report_memory.h"
#include "reports/screens/report_open_account.h"

namespace kestril {

struct ShownReport {
  explicit ShownReport(OpenAccount& account) : source(account) {}
  ShownReport(const ShownReport&) = delete;
  ShownReport& operator=(const ShownReport&) = delete;
  // The grid goes before the memory it lives in, the memory before the
  // cache it borrowed from.
  ~ShownReport() {
    report.grid.reset();
    memory.release();
  }

  ReportOpenAccount source;
  ReportMemory memory;
  Report report;
  std::size_t topRow = 0;      // the first body row shown, from the first body row
  std::size_t leftColumn = 0;  // the first column shown of those that scroll sideways
  bool unreadable = false;     // a reference cell could not be read: the window closes
};

}  // namespace kestril
