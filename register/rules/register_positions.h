#pragma once
// Register positions: the live transactions are 1 .. N in register order
// (the speedup index's positions), N + 1 is the new transaction, 0 and
// N + 2 the beginning and end markers. These answer where the month and
// to-print steps lead and where the first check to print is.
#include <cstddef>

#include "common/packed_date.h"
#include "storage/speedup_index.h"

namespace kestril {

// The month step from position `position`. Backward: walks back from
// position - 1 over the transactions of that month number (with
// `toPrintOnly`, also over those that are no checks to print) and answers
// the position after the first that differs, or 0 when the walk reaches
// the beginning (from position 1 or 0 as well). Forward:
// walks on from `position` likewise and answers the first that differs,
// N + 1 at the end. Only the month number is compared.
[[nodiscard]] std::size_t monthStep(const SpeedupIndex& index, int direction, std::size_t position, bool toPrintOnly);

// +1 or -1: the next position from `position` in that direction whose
// to-print bit is set, stopping at N + 1 forwards and staying at
// `position` when there is none before it; 2: N + 1;
// 0: the first check to print from position 1.
[[nodiscard]] std::size_t toPrintStep(const SpeedupIndex& index, int direction, std::size_t position);

[[nodiscard]] bool isCheckToPrint(const IndexEntry& entry);

// How many checks to print stand before `position` (all of them for N + 1).
[[nodiscard]] std::size_t checksToPrintBefore(const SpeedupIndex& index, std::size_t position);

// The lowest position of a check to print; N + 1 when there is none.
[[nodiscard]] std::size_t firstCheckToPrint(const SpeedupIndex& index);

// The same, found again from `first`, the answer before one edit of the
// index, by looking only where the edit reached: after an entry was
// inserted at `position`; after the entry at `position` was removed; and
// after the entries at `from` .. `to` changed or moved among themselves.
[[nodiscard]] std::size_t firstCheckToPrintAfterInsert(const SpeedupIndex& index, std::size_t first,
                                                       std::size_t position);
[[nodiscard]] std::size_t firstCheckToPrintAfterRemoval(const SpeedupIndex& index, std::size_t first,
                                                        std::size_t position);
[[nodiscard]] std::size_t firstCheckToPrintAfterChange(const SpeedupIndex& index, std::size_t first, std::size_t from,
                                                       std::size_t to);

}  // namespace kestril
