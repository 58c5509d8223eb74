#include "register/reconcile_marking.h"

#include <optional>

namespace kestril {

namespace {

// The flags of a transaction once the reconciliation is complete; nothing
// when they stay as they are.
std::optional<TransactionFlags> markedFlags(TransactionFlags flags) {
  if (cleared_status_of(flags) == ClearedStatus::Cleared)
    return static_cast<TransactionFlags>(with_cleared_status(flags, ClearedStatus::Reconciled) |
                                         kLastReconciliationFlag);
  if (flags & kLastReconciliationFlag) return static_cast<TransactionFlags>(flags & ~kLastReconciliationFlag);
  return std::nullopt;
}

bool anyCleared(const SpeedupIndex& index) {
  for (std::size_t position = 1; position <= index.entryCount(); ++position)
    if (cleared_status_of(index.entryAt(position).entryFlags) == ClearedStatus::Cleared) return true;
  return false;
}

// Writes the transaction at `position` again with `flags`; on failure its
// entry is what the stored record holds.
bool rewriteFlags(OpenAccount& account, std::size_t position, TransactionFlags flags) {
  const int slot = account.transactionAt(position);
  if (slot < 0) return false;
  SpeedupIndex& index = account.index();
  IndexEntry entry = index.entryAt(position);
  const TransactionFlags before = entry.recordFlags();
  entry.entryFlags = static_cast<std::uint8_t>(flags | (entry.entryFlags & kIndexBookkeepingBits));
  index.setEntry(position, entry);
  if (account.writeTransaction(static_cast<std::size_t>(slot), position)) return true;
  // The cache gave up the slot: the entry names the record again.
  IndexEntry restored = index.entryAt(position);
  restored.entryFlags = static_cast<std::uint8_t>(before | (restored.entryFlags & kIndexBookkeepingBits));
  index.setEntry(position, restored);
  return false;
}

}  // namespace

MarkingResult mark_cleared_items(OpenAccount& account, bool& headerCommitsOn) {
  SpeedupIndex& index = account.index();
  if (!anyCleared(index)) return MarkingResult::NothingCleared;
  if (!account.dataFile().verifyDataDisk()) return MarkingResult::Failed;
  headerCommitsOn = false;
  bool written = true;
  for (std::size_t position = 1; written && position <= index.entryCount(); ++position)
    if (const std::optional<TransactionFlags> flags = markedFlags(index.entryAt(position).recordFlags()))
      written = rewriteFlags(account, position, *flags);
  headerCommitsOn = true;
  const bool committed = account.commitChange();
  return written && committed ? MarkingResult::Marked : MarkingResult::Failed;
}

}  // namespace kestril
