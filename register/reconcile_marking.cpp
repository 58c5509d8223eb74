#include "register/reconcile_marking.h"

#include "storage/transaction_changes.h"

namespace kestril {

namespace {

bool anyCleared(const SpeedupIndex& index) {
  for (std::size_t position = 1; position <= index.entryCount(); ++position)
    if (cleared_status_of(index.entryAt(position).entryFlags) == ClearedStatus::Cleared) return true;
  return false;
}

// Writes the marks of a transaction once the reconciliation is complete:
// "*" becomes "X" of the last reconciliation, and any other transaction
// loses that mark. True when nothing needed writing.
bool markCompleted(OpenAccount& account, std::size_t position) {
  const TransactionFlags flags = account.index().entryAt(position).recordFlags();
  if (cleared_status_of(flags) == ClearedStatus::Cleared)
    return changeTransactionMarks(account, position, ClearedStatus::Reconciled, true);
  if (flags & kLastReconciliationFlag)
    return changeTransactionMarks(account, position, cleared_status_of(flags), false);
  return true;
}

}  // namespace

MarkingResult mark_cleared_items(OpenAccount& account, bool& headerCommitsOn) {
  SpeedupIndex& index = account.index();
  if (!anyCleared(index)) return MarkingResult::NothingCleared;
  if (!account.dataFile().verifyDataDisk()) return MarkingResult::Failed;
  headerCommitsOn = false;
  bool written = true;
  for (std::size_t position = 1; written && position <= index.entryCount(); ++position)
    written = markCompleted(account, position);
  headerCommitsOn = true;
  const bool committed = account.commitChange();
  return written && committed ? MarkingResult::Marked : MarkingResult::Failed;
}

}  // namespace kestril
