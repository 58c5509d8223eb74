#pragma once
// The printed list of an account's @Categories: "Print To", then the
// account-and-page line, the date, the title "@Category List" and one line
// per category with its description and budget amount.
#include <string_view>

#include "common/packed_date.h"
#include "reports/print/print_engine.h"
#include "storage/memorized_list.h"

namespace kestril {

// Nothing is printed when "Print To" is cancelled; a job that ends early
// has told the user why.
void print_category_list(PrintEngine& engine, const MemorizedList& list, std::string_view accountName,
                         PackedDate today);

}  // namespace kestril
