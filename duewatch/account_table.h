#pragma once
// Which accounts of a data directory take part in the reminder: those that
// have a data file. K.DIR supplies their dates; a data file without a K.DIR
// entry takes part with both dates 0.
#include <string>
#include <vector>

#include "duewatch/directory_entries.h"

namespace kestril::duewatch {

// The accounts of `entries` (K.DIR, in name order) whose base name is among
// `dataFileNames` (the data files' names without extension, in the order
// the directory listing gives them), with an entry of zero dates added in
// name order for each data file that K.DIR lacks. Names match without
// regard to case. The table holds at most kMostAccounts: the first data
// file that would make it larger ends the listing, and the accounts whose
// files were not listed by then take no part.
[[nodiscard]] std::vector<AccountDates> accountsWithDataFiles(const std::vector<AccountDates>& entries,
                                                              const std::vector<std::string>& dataFileNames);

}  // namespace kestril::duewatch
