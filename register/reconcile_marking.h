#pragma once
// The end of a completed reconciliation in the account: every transaction
// marked cleared ("*") becomes reconciled ("X") and is marked as the last
// reconciliation's, and every other transaction loses that mark.
#include <cstdint>

#include "storage/open_account.h"

namespace kestril {

enum class MarkingResult : std::uint8_t {
  NothingCleared,  // no "*" in the register: nothing was written
  Marked,
  Failed,  // a read or write failed (the user has been told); the marks written stay
};

// Makes the data-disk check that precedes writes, then rewrites in
// register order each transaction whose status or mark changes, with the
// header commits suspended (through `headerCommitsOn`, the commit policy's
// switch); afterwards commits are on again and the header is committed
// once. A power cut on the way leaves each transaction either "*" or "X".
[[nodiscard]] MarkingResult mark_cleared_items(OpenAccount& account, bool& headerCommitsOn);

}  // namespace kestril
