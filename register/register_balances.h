#pragma once
// The balances of the register, all WideAmount: the ending balance (every
// transaction), the running balance through a position, and the current
// balance (without the transactions dated after today).
#include <cstddef>
#include <optional>

#include "common/packed_date.h"
#include "common/wide_amount.h"
#include "storage/speedup_index.h"

namespace kestril {

[[nodiscard]] inline WideAmount endingBalance(const SpeedupIndex& index) { return index.accountBalance(); }

// The ending balance less the amounts of the transactions dated after
// `today`; nothing unless the last transaction is dated after today.
[[nodiscard]] std::optional<WideAmount> currentBalance(const SpeedupIndex& index, PackedDate today);

// True when the transaction at `position` is dated after `today`.
[[nodiscard]] inline bool isPostdated(const SpeedupIndex& index, std::size_t position, PackedDate today) {
  return index.entryAt(position).entryDate > today;
}

}  // namespace kestril
