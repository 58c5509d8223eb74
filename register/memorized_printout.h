#pragma once
// The printed memorized transaction list: each entry's description,
// cleared mark, type and amount, its memo, and when it has them its
// address lines and split lines.
#include <string_view>

#include "common/packed_date.h"
#include "reports/print/print_engine.h"
#include "storage/memorized_list.h"

namespace kestril {

// Nothing is printed when "Print To" is cancelled; a job that ends early
// has told the user why.
void print_memorized_list(PrintEngine& engine, const MemorizedList& list, std::string_view accountName,
                          PackedDate today);

}  // namespace kestril
