#pragma once
// The memorized list the account maker gives an account: every @Category
// of its payees with a description and budget, a memorized transaction
// for each recurring payee (checks with their addresses), and a monthly
// group of bills.
#include "common/packed_date.h"
#include "storage/memorized_list.h"

namespace kestril {

// The group of bills is due on the first of the month after `lastDate`
// (at the latest in December 2027). False when the list is full.
[[nodiscard]] bool fillMemorizedList(MemorizedList& list, PackedDate lastDate);

}  // namespace kestril
