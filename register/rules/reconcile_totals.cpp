/*
 * Keeps counts and sums of cleared transactions, either computed from the whole index or adjusted
 * by one item. Both add and remove let sumOf choose the sum, so an item must be removed with the
 * same amount, kind and status it was added with. ReconcileTally remembers the line as last
 * counted for that purpose.
 */
#include "register/rules/reconcile_totals.h"

namespace kestril {

namespace {

// The sum an item of status "X" or "*" counts in; none for the others.
ClearedSum* sumOf(ReconcileTotals& totals, const ClearedItem& item) {
  switch (item.status) {
    case ClearedStatus::Reconciled: return &totals.previouslyCleared;
    case ClearedStatus::Cleared: return counts_as_payment(item.amount, item.kind) ? &totals.payments : &totals.deposits;
    case ClearedStatus::NotCleared: break;
  }
  return nullptr;
}

}  // namespace

ClearedItem cleared_item_of(const IndexEntry& entry) {
  return {.amount = entry.entryAmount,
          .kind = transaction_kind_of(entry.entryFlags),
          .status = cleared_status_of(entry.entryFlags)};
}

void ReconcileTotals::add(const ClearedItem& item) {
  if (ClearedSum* sum = sumOf(*this, item)) {
    ++sum->count;
    sum->sum += item.amount;
  }
}

void ReconcileTotals::remove(const ClearedItem& item) {
  if (ClearedSum* sum = sumOf(*this, item)) {
    --sum->count;
    sum->sum -= item.amount;
  }
}

void ReconcileTotals::change(const ClearedItem& before, const ClearedItem& after) {
  // The two items may belong to different sums or to none: marking a payment of -2500 removes
  // nothing, then adds 1 and -2500 to the payments.
  remove(before);
  add(after);
}

ReconcileTotals reconcile_totals(const SpeedupIndex& index, const std::optional<ClearedItem>& unrecordedLine) {
  ReconcileTotals totals;
  const std::size_t count = index.entryCount();
  for (std::size_t position = 1; position <= count; ++position) totals.add(cleared_item_of(index.entryAt(position)));
  // An unrecorded line with status "X" is not counted, unlike a stored transaction.
  if (unrecordedLine && unrecordedLine->status == ClearedStatus::Cleared) totals.add(*unrecordedLine);
  return totals;
}

void ReconcileTally::recompute(const SpeedupIndex& index, const std::optional<ClearedItem>& unrecordedLine) {
  totals_ = reconcile_totals(index, unrecordedLine);
}

void ReconcileTally::lineChanged(const ClearedItem& line) {
  // `line_` still holds the old facts here and is replaced only after they were taken out.
  totals_.change(line_, line);
  line_ = line;
}

}  // namespace kestril
