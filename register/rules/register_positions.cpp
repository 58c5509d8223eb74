/*
 * Walks the speedup index to answer where month steps and to-print steps lead, and keeps the
 * position of the first check to print current across edits. The full search goes through
 * toPrintStep. The three functions for edits start from the earlier answer and expect an index
 * that already holds the edit, since they read entries at their new positions.
 */
#include "register/rules/register_positions.h"

#include "common/transaction_flags.h"
#include "storage/transaction_record.h"

namespace kestril {

namespace {

int monthAt(const SpeedupIndex& index, std::size_t position) { return month_of(index.entryAt(position).entryDate); }

// True while the walk of a month step goes on over `position`.
bool sameStep(const SpeedupIndex& index, std::size_t position, int month, bool toPrintOnly) {
  if (monthAt(index, position) == month) return true;
  return toPrintOnly && !isCheckToPrint(index.entryAt(position));
}

}  // namespace

std::size_t monthStep(const SpeedupIndex& index, int direction, std::size_t position, bool toPrintOnly) {
  const std::size_t count = index.entryCount();
  if (direction < 0) {
    if (position <= 1) return 0;
    // Positions past the new transaction start at the last transaction too. With months 3, 3, 4, 4
    // a step back from 4 starts at 3, stops at 2 and answers 3.
    std::size_t walk = std::min(position - 1, count);
    const int month = monthAt(index, walk);
    while (walk >= 1 && sameStep(index, walk, month, toPrintOnly)) --walk;
    return walk == 0 ? 0 : walk + 1;  // 0: the walk reached the beginning
  }
  if (position > count) return count + 1;
  const int month = monthAt(index, position);
  std::size_t walk = position;
  while (walk <= count && sameStep(index, walk, month, toPrintOnly)) ++walk;
  return walk;
}

std::size_t toPrintStep(const SpeedupIndex& index, int direction, std::size_t position) {
  const std::size_t end = index.entryCount() + 1;
  switch (direction) {
    case 2: return end;
    case 0: return firstCheckToPrint(index);
    case -1:
      // The test comes before the decrement, so the body sees the position before `position` first
      // and 1 last, and never position 0.
      for (std::size_t p = std::min(position, end); p-- > 1;)
        if (isCheckToPrint(index.entryAt(p))) return p;
      return position;  // none before it: stay
    default:
      for (std::size_t p = position + 1; p < end; ++p)
        if (isCheckToPrint(index.entryAt(p))) return p;
      return end;
  }
}

bool isCheckToPrint(const IndexEntry& entry) {
  return transaction_kind_of(entry.recordFlags()) == TransactionKind::CheckToPrint;
}

std::size_t firstCheckToPrint(const SpeedupIndex& index) { return toPrintStep(index, +1, 0); }

std::size_t checksToPrintBefore(const SpeedupIndex& index, std::size_t position) {
  std::size_t count = 0;
  // The second bound keeps the walk inside the index when `position` is N + 1 or beyond.
  for (std::size_t p = 1; p < position && p <= index.entryCount(); ++p)
    if (isCheckToPrint(index.entryAt(p))) ++count;
  return count;
}

std::size_t firstCheckToPrintAfterInsert(const SpeedupIndex& index, std::size_t first, std::size_t position) {
  if (first < position) return first;
  // An entry inserted at or before the old answer pushes it up by one. This holds for "none" as
  // well, as N + 1 grows with the index.
  return isCheckToPrint(index.entryAt(position)) ? position : first + 1;
}

std::size_t firstCheckToPrintAfterRemoval(const SpeedupIndex& index, std::size_t first, std::size_t position) {
  if (first < position) return first;
  if (first > position) return first - 1;
  // The first check itself was removed. Its successor now stands at `position`, so the search
  // starts right there.
  return toPrintStep(index, +1, position - 1);
}

std::size_t firstCheckToPrintAfterChange(const SpeedupIndex& index, std::size_t first, std::size_t from,
                                         std::size_t to) {
  if (first < from) return first;
  // The old answer was at `from` or later, so no check stands before `from` and the lowest one
  // found in the range is the answer.
  for (std::size_t p = from; p <= to; ++p)
    if (isCheckToPrint(index.entryAt(p))) return p;
  // Beyond `to` nothing moved: the old answer still holds there.
  return first > to ? first : toPrintStep(index, +1, to);
}

}  // namespace kestril
