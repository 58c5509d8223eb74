/*
 * Keeps records in memory slots in front of the data file, and the index in step with them.
 * transactionAt serves transactions by index position, getRecords the other kinds by record
 * number; both look in memory first, then take a slot, read into it, check what came and stamp it
 * as used. While a transaction is cached, its entry holds a slot number, so the slot's own number
 * must survive until the entry has it back. A new cache has no slots until reset.
 */
#include "storage/record_cache.h"

#include <algorithm>

#include "storage/problem_report.h"
#include "storage/transaction_record.h"

namespace kestril {

RecordCache::RecordCache(AccountDataFile& data, SpeedupIndex& index, ProblemReport& problems)
    : data_(data), index_(index), problems_(problems) {}

// Unlike emptyCache, this hands no transactions back to the index. It also ends any loan, so spans
// lent earlier must not be used afterwards.
void RecordCache::reset(std::size_t slots, std::size_t visibleRows) {
  slots_.assign(slots, RecordBytes{});  // keeps its memory for the next account, as the index does
  slotLimit_ = slots;
  slotsUsed_ = 0;
  lentFrom_ = slots;
  visibleRows_ = visibleRows;
  resetUse();
}

void RecordCache::resetUse() {
  useCounter_ = 1;
  threshold_ = 0;
  lastEviction_ = 0;
}

void RecordCache::renormalizeStamps() {
  for (std::size_t i = 0; i < slotsUsed_; ++i) putU16(slots_[i], recordfield::kUseStamp, 1);
  useCounter_ = 2;
  threshold_ = 0;
}

void RecordCache::touch(std::size_t number) {
  // Stamps are 16 bits. At 65535 the used slots all drop to 1 and the counter to 2, so this slot
  // gets 2 and is still the newest.
  if (useCounter_ == UINT16_MAX) renormalizeStamps();
  putU16(slots_[number], recordfield::kUseStamp, useCounter_++);
}

std::span<std::uint8_t> RecordCache::slotBytes(std::size_t first, std::size_t count) {
  return {slots_[first].data(), count * kRecordSize};
}

int RecordCache::cachedCopy(RecordNumber number, std::size_t count, RecordKind kind) const {
  const auto wanted = static_cast<std::uint8_t>(kind);
  // Lent slots are left out. A pair counts only in adjacent slots, such as 40 and 41 side by side,
  // and a busy slot never matches because bit 7 alters its kind byte.
  for (std::size_t i = 0; i + count <= std::min(slotsUsed_, slotLimit_); ++i) {
    bool all = true;
    for (std::size_t k = 0; k < count && all; ++k)
      all = stateOf(i + k) == wanted && ownNumberOf(slots_[i + k]) == number + k;
    if (all) return static_cast<int>(i);
  }
  return -1;
}

int RecordCache::getRecords(RecordNumber number, std::size_t count, RecordKind kind) {
  int found = cachedCopy(number, count, kind);
  if (found < 0) {
    // Checked before a slot is chosen, so a bad number evicts nothing. Record 0 is the header.
    if (number == 0 || number + count - 1 > data_.recordCount()) {
      problems_.internalError(kGeneralRoutine, kWrongRecordKind);
      return -1;
    }
    const std::size_t first = count == 2 ? choosePair() : chooseSlot();
    if (!data_.readRecords(number, count, slotBytes(first, count))) {
      // The failed read may have overwritten part of the slots.
      for (std::size_t k = 0; k < count; ++k) discardSlot(first + k);
      return -1;
    }
    bool asWanted = true;
    for (std::size_t k = 0; k < count; ++k)
      asWanted = asWanted && isSoundRecord(slots_[first + k], static_cast<RecordNumber>(number + k)) &&
                 recordKindOf(slots_[first + k]) == kind;
    if (!asWanted) {
      for (std::size_t k = 0; k < count; ++k) discardSlot(first + k);
      problems_.internalError(kGeneralRoutine, kWrongRecordKind);
      return -1;
    }
    found = static_cast<int>(first);
  }
  for (std::size_t k = 0; k < count; ++k) touch(static_cast<std::size_t>(found) + k);
  return found;
}

int RecordCache::transactionAt(std::size_t position) {
  IndexEntry& entry = index_.entryAt(position);
  if (entry.inCache()) {
    touch(entry.entryRecord);
    return entry.entryRecord;
  }
  const std::size_t chosen = chooseSlot();
  RecordBytes& held = slots_[chosen];
  if (!data_.readRecords(entry.entryRecord, 1, held)) {
    discardSlot(chosen);
    return -1;
  }
  const TransactionFlags flags = static_cast<TransactionFlags>(held[transactionfield::kFlags] & ~kFillerBit);
  if (!isSoundRecord(held, entry.entryRecord) || recordKindOf(held) != RecordKind::Transaction ||
      flags != entry.recordFlags() || getI32(held, transactionfield::kAmount) != entry.entryAmount) {
    // Discarded first because fatal throws; otherwise the slot would keep a record that no entry
    // points to.
    discardSlot(chosen);
    problems_.fatal(kIndexNeedsRebuilding);
  }
  // For record 300 read into slot 7, the entry now says 7; the 300 remains in the slot's bytes
  // 94-95, as the check above made sure.
  entry.entryRecord = static_cast<std::uint16_t>(chosen);
  entry.entryFlags |= kInCacheBit;
  touch(chosen);
  return static_cast<int>(chosen);
}

bool RecordCache::writeTransaction(std::size_t slotNumber, std::size_t position, TransactionRecord record) {
  RecordBytes& held = slots_[slotNumber];
  IndexEntry& entry = index_.entryAt(position);
  // Taken before the encoding below overwrites the slot.
  const RecordNumber number = ownNumberOf(held);
  record.kind = RecordKind::Transaction;
  record.recordNumber = number;
  held = encodeTransaction(record);
  if (!data_.writeRecords(number, 1, held)) {
    // discardSlot leaves the index alone, so the entry gets its record number back here.
    entry.entryRecord = number;
    entry.entryFlags &= static_cast<std::uint8_t>(~kInCacheBit);
    discardSlot(slotNumber);
    return false;
  }
  index_.markChanged(position);
  // Encoding replaced the whole slot, its use stamp included.
  touch(slotNumber);
  return true;
}

void RecordCache::forget(RecordNumber number) {
  for (std::size_t i = 0; i < std::min(slotsUsed_, slotLimit_); ++i)
    if (ownNumberOf(slots_[i]) == number && stateOf(i) != kReclaimableSlot) dropSlot(i);
}

std::span<std::uint8_t> RecordCache::borrowCacheTail(std::size_t count) {
  // The first test keeps the unsigned subtraction from wrapping.
  if (count > slotLimit_ || slotLimit_ - count < kFewestSlots) problems_.internalError(kGeneralRoutine, kCacheTooSmall);
  // A further loan grows the one outstanding; returnCacheTail takes all back.
  if (lentFrom_ <= slotLimit_) lentFrom_ = slotLimit_;
  for (std::size_t i = slotLimit_ - count; i < std::min(slotsUsed_, slotLimit_); ++i) dropSlot(i);
  slotLimit_ -= count;
  return {slots_[slotLimit_].data(), count * kRecordSize};
}

// The borrower's leftover bytes could pass for a cached record, so they are cleared before the
// slots count again. After loans of 30 and 20 from 100 slots, the limit goes from 50 straight back
// to 100.
void RecordCache::returnCacheTail() {
  // Zeroed slots hold nothing and are taken first.
  for (std::size_t i = slotLimit_; i < lentFrom_; ++i) slots_[i] = RecordBytes{};
  slotLimit_ = lentFrom_;
}

void RecordCache::emptyCache() {
  for (std::size_t i = 0; i < std::min(slotsUsed_, slotLimit_); ++i) {
    // Must precede the zeroing, which wipes the kind and record number needed to restore the
    // entry.
    dropSlot(i);
    slots_[i] = RecordBytes{};
  }
  slotsUsed_ = 0;
  resetUse();
}

}  // namespace kestril
