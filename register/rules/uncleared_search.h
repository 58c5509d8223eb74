#pragma once
// Reconciliation's Next and Prev: the next or previous transaction that is
// not reconciled ("X"), found from the index alone.
#include <cstddef>
#include <optional>

#include "storage/speedup_index.h"

namespace kestril {

// Steps from `start` in `direction` (+1 or -1) through positions 1 .. N,
// on from the other end when it runs off one, with `start` looked at last;
// a start beyond N (the new transaction) counts as N + 1. Nothing when
// every transaction is reconciled.
[[nodiscard]] std::optional<std::size_t> find_uncleared(const SpeedupIndex& index, std::size_t start, int direction);

}  // namespace kestril
