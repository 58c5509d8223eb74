#pragma once
// The printed lists of the memorized list (memorized transactions,
// @Categories): "Print To", then a job whose pages begin with the
// account-and-page line, the date line, the list's title and its column
// headings.
#include <string>
#include <string_view>

#include "common/packed_date.h"
#include "reports/print/print_engine.h"

namespace kestril {

struct ListPrintout {
  std::string title;    // with tabs that centre it
  std::string columns;  // the column headings
  int width = 0;        // the lines' width in columns
};

// True when the job runs: the caller prints the lines, then end_job(false).
// False when "Print To" was cancelled or the job could not begin.
// REQUIRES: `printout` outlives the job.
[[nodiscard]] bool begin_list_printout(PrintEngine& engine, const ListPrintout& printout, std::string_view accountName,
                                       PackedDate today);

}  // namespace kestril
