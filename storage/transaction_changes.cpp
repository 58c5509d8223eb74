#include "storage/transaction_changes.h"

#include "storage/transaction_record.h"

namespace kestril {

namespace {

// Where a transaction dated `date` with check number `checkNumber`
// belongs; `current` is its position now, N + 1 for a new one.
std::size_t placeOf(OpenAccount& account, PackedDate date, std::string_view checkNumber, std::size_t current) {
  const auto checkValueAt = [&account](std::size_t position) -> std::uint32_t {
    const std::optional<TransactionRecord> record = account.readTransaction(position);
    return record ? checkNumberValue(record->checkNumber) : 0;
  };
  return account.index().insertPosition(date, checkNumber, current, checkValueAt);
}

// The stored record `stored` becomes once it holds `values`.
TransactionRecord withValues(const TransactionRecord& stored, const TransactionValues& values) {
  return {.flags = flagsOf(values, stored.flags),
          .amount = values.amount,
          .date = values.date,
          .checkNumber = values.checkNumber,
          .payee = values.payee,
          .memo = values.memo,
          .splitCount = values.splitCount,
          .firstSplitRecord = values.firstSplitRecord,
          .addressRecord = values.addressRecord.value_or(stored.addressRecord),
          .nextFree = stored.nextFree,
          .kind = stored.kind,
          .recordNumber = stored.recordNumber};
}

// A changed check number that is a number and not the one stored moves
// the transaction; a check to print or one without a number stays.
bool numberMoves(std::string_view stored, std::string_view changed) {
  const CheckNumberReading reading = readCheckNumber(changed);
  return reading.numbered && !changed.starts_with('*') && reading.value != checkNumberValue(stored);
}

}  // namespace

TransactionFlags flagsOf(const TransactionValues& values, TransactionFlags kept) {
  TransactionFlags flags = with_cleared_status(kept, values.cleared);
  flags = with_transaction_kind(flags, derive_transaction_kind(values.amount, values.checkNumber));
  return values.splitCount ? static_cast<TransactionFlags>(flags | kSplitFlag)
                           : static_cast<TransactionFlags>(flags & ~kSplitFlag);
}

ChangeOutcome recordTransaction(OpenAccount& account, const TransactionValues& values, const MoveNotice& moving) {
  SpeedupIndex& index = account.index();
  const std::size_t end = index.entryCount() + 1;
  // The split chain and address block are in the data file already: only
  // the transaction's own record is added.
  if (end >= index.capacity() || !account.roomForTransaction(1)) return {.status = ChangeStatus::NoRoom};
  const TransactionRecord record = withValues({}, values);
  const std::size_t place = placeOf(account, values.date, record.checkNumber, end);
  if (place != end && moving) moving();
  if (!index.openGap(place)) return {.status = ChangeStatus::NoRoom};
  index.setEntry(place, {.entryAmount = record.amount, .entryDate = record.date, .entryFlags = record.flags});
  if (!account.recordNewTransaction(place, record)) return {};
  (void)account.commitChange();
  return {.status = ChangeStatus::Done,
          .moved = place != index.entryCount(),
          .amountChanged = record.amount != 0,
          .position = place};
}

ChangeOutcome changeTransaction(OpenAccount& account, std::size_t position, const TransactionValues& values,
                                const MoveNotice& moving) {
  const int found = account.transactionAt(position);
  if (found < 0) return {};
  const auto slot = static_cast<std::size_t>(found);
  RecordCache& cache = account.cache();
  // Busy while other transactions are read to find its place.
  cache.setBusy(slot);
  const TransactionRecord stored = decodeTransaction(cache.slot(slot));
  const TransactionRecord changed = withValues(stored, values);

  SpeedupIndex& index = account.index();
  const IndexEntry before = index.entryAt(position);
  std::size_t place = position;
  if (changed.date != before.entryDate || numberMoves(stored.checkNumber, changed.checkNumber))
    place = placeOf(account, changed.date, changed.checkNumber, position);
  const bool moved = place != position && place != position + 1;
  IndexEntry entry = before;
  entry.entryDate = changed.date;
  entry.entryAmount = changed.amount;
  entry.entryFlags = static_cast<std::uint8_t>(changed.flags | (before.entryFlags & kIndexBookkeepingBits));
  index.setEntry(position, entry);
  if (!account.writeTransaction(slot, position, changed)) {
    // The stored record stays what the register shows: the entry as it
    // was, pointing at the record (the cache gave up the slot).
    IndexEntry restored = index.entryAt(position);
    restored.entryDate = before.entryDate;
    restored.entryAmount = before.entryAmount;
    restored.entryFlags =
        static_cast<std::uint8_t>((before.entryFlags & ~kInCacheBit) | (restored.entryFlags & kInCacheBit));
    index.setEntry(position, restored);
    return {};
  }
  const bool amountChanged = changed.amount != before.entryAmount;
  if (amountChanged) index.addToBalance(WideAmount(changed.amount) - WideAmount(before.entryAmount));
  if (moved) {
    if (moving) moving();
    place = index.moveEntry(position, place);
  } else {
    place = position;
  }
  (void)account.commitChange();
  return {.status = ChangeStatus::Done, .moved = moved, .amountChanged = amountChanged, .position = place};
}

bool changeTransactionMarks(OpenAccount& account, std::size_t position, ClearedStatus status, bool lastReconciliation) {
  const int found = account.transactionAt(position);
  if (found < 0) return false;
  const auto slot = static_cast<std::size_t>(found);
  TransactionRecord record = decodeTransaction(account.cache().slot(slot));
  const TransactionFlags marked = with_cleared_status(record.flags, status);
  record.flags = lastReconciliation ? static_cast<TransactionFlags>(marked | kLastReconciliationFlag)
                                    : static_cast<TransactionFlags>(marked & ~kLastReconciliationFlag);
  SpeedupIndex& index = account.index();
  const IndexEntry before = index.entryAt(position);
  IndexEntry entry = before;
  entry.entryFlags = static_cast<std::uint8_t>(record.flags | (before.entryFlags & kIndexBookkeepingBits));
  index.setEntry(position, entry);
  if (!account.writeTransaction(slot, position, record)) {
    // The cache gave up the slot: the entry names the record again.
    IndexEntry restored = index.entryAt(position);
    restored.entryFlags =
        static_cast<std::uint8_t>((before.entryFlags & ~kInCacheBit) | (restored.entryFlags & kInCacheBit));
    index.setEntry(position, restored);
    return false;
  }
  (void)account.commitChange();
  return true;
}

}  // namespace kestril
