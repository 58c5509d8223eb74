/*
 * Steps one position at a time round a ring and returns the first whose entry flags do not decode
 * to Reconciled.
 */
#include "register/rules/uncleared_search.h"

namespace kestril {

std::optional<std::size_t> find_uncleared(const SpeedupIndex& index, std::size_t start, int direction) {
  const std::size_t count = index.entryCount();
  if (count == 0) return std::nullopt;
  // Positions 0 .. count on a ring, 0 standing for the new transaction.
  std::size_t position = start > count ? 0 : start;
  // One step more than there are entries, so that the ring closes at the start: with count 3,
  // forward from 2, it visits 3, 0, 1, 2.
  for (std::size_t looked = 0; looked <= count; ++looked) {
    position = direction > 0 ? (position == count ? 0 : position + 1) : (position == 0 ? count : position - 1);
    if (position != 0 && cleared_status_of(index.entryAt(position).entryFlags) != ClearedStatus::Reconciled)
      return position;
  }
  return std::nullopt;
}

}  // namespace kestril
