/*
 * Finds the current balance by walking back from the last entry and subtracting postdated amounts
 * until an earlier date stops it, which relies on entries in date order.
 */
#include "register/register_balances.h"

namespace kestril {

std::optional<WideAmount> currentBalance(const SpeedupIndex& index, PackedDate today) {
  std::size_t position = index.entryCount();
  if (position == 0 || !isPostdated(index, position, today)) return std::nullopt;
  WideAmount balance = index.accountBalance();
  for (; position >= 1 && isPostdated(index, position, today); --position)
    balance -= index.entryAt(position).entryAmount;
  return balance;
}

}  // namespace kestril
