#pragma once
// Printing the reconciliation report of the open account through the
// print engine.
#include <string_view>

#include "common/packed_date.h"
#include "reports/print/print_engine.h"
#include "storage/open_account.h"

namespace kestril {

// What the report prints from and with. REQUIRES: all of it outlives the call.
struct ReconciliationPrintout {
  PrintEngine& engine;
  OpenAccount& account;
  std::string_view accountName;
  PackedDate today = 0;
};

// Asks "Print To" until a job begins or the user presses Esc, then prints
// the summary page and the two detail sections, each on pages of its own.
// False when nothing was printed (Esc), or when printing or reading a
// transaction failed on the way, which ended the job.
bool print_reconciliation_report(const ReconciliationPrintout& printout);

}  // namespace kestril
