// Choosing cache slots: never-used slots first, then a victim that has not
// been used for a while, searched first among the register rows around the
// last eviction.
#include <algorithm>

#include "storage/problem_report.h"
#include "storage/record_cache.h"
#include "storage/transaction_record.h"

namespace kestril {

std::uint16_t RecordCache::stampOf(std::size_t number) const { return getU16(slots_[number], recordfield::kUseStamp); }

// A slot qualifies when it is not busy and its use stamp is no later than threshold_, which
// evict() resets from each transaction it turns out.
bool RecordCache::evictable(std::size_t number) const {
  return !(stateOf(number) & kBusySlot) && stampOf(number) <= threshold_;
}

std::size_t RecordCache::victimNearLastEviction() const {
  const std::size_t count = index_.entryCount();
  // Index positions count from 1, so lastEviction_ 0 means no eviction yet. With visibleRows_ 10
  // and the last eviction at 4, positions 1 to 14 are searched, or fewer if the index ends sooner.
  if (lastEviction_ == 0 || count == 0) return SIZE_MAX;
  const std::size_t from = lastEviction_ > visibleRows_ ? lastEviction_ - visibleRows_ : 1;
  const std::size_t to = std::min(count, lastEviction_ + visibleRows_);
  for (std::size_t position = from; position <= to; ++position) {
    const IndexEntry& entry = index_.entryAt(position);
    // entryRecord is a slot number only while the entry is in the cache, so inCache() must be
    // tested before it is used as one.
    if (entry.inCache() && entry.entryRecord < slotLimit_ && evictable(entry.entryRecord)) return entry.entryRecord;
  }
  return SIZE_MAX;
}

std::size_t RecordCache::victimAnywhere() {
  std::size_t oldest = SIZE_MAX;
  for (std::size_t i = 0; i < slotLimit_; ++i) {
    const std::uint8_t state = stateOf(i);
    if (state == static_cast<std::uint8_t>(RecordKind::Free) || state == kReclaimableSlot) return i;
    if (state & kBusySlot) continue;
    if (stampOf(i) <= threshold_) return i;
    // Kept in case no slot is empty or old enough; on equal stamps the lower slot number stays.
    if (oldest == SIZE_MAX || stampOf(i) < stampOf(oldest)) oldest = i;
  }
  if (oldest == SIZE_MAX) problems_.internalError(kGeneralRoutine, kNoSlotFree);
  return oldest;
}

void RecordCache::evict(std::size_t number) {
  RecordBytes& held = slots_[number];
  if (held[recordfield::kKind] == static_cast<std::uint8_t>(RecordKind::Transaction)) {
    const PackedDate date = getU16(held, transactionfield::kDate);
    std::size_t position = index_.findEntry(date, static_cast<std::uint16_t>(number), true);
    // The entry's date may have been changed before the record was written.
    for (std::size_t i = 1; position == 0 && i <= index_.entryCount(); ++i) {
      const IndexEntry& entry = index_.entryAt(i);
      if (entry.inCache() && entry.entryRecord == number) position = i;
    }
    if (position == 0) problems_.internalError(kGeneralRoutine, kVictimNotIndexed);
    IndexEntry& entry = index_.entryAt(position);
    // The number and the flag change together: from here on the entry names the record by its own
    // number instead of by its slot.
    entry.entryRecord = ownNumberOf(held);
    entry.entryFlags &= static_cast<std::uint8_t>(~kInCacheBit);
    lastEviction_ = position;
    const std::uint16_t stamp = stampOf(number);
    // A victim stamped 7 sets the threshold to 8, so the next search accepts stamps up to 8.
    threshold_ = stamp == 0 ? std::uint16_t{0} : static_cast<std::uint16_t>(stamp + 1);
  }
  held[recordfield::kKind] = kReclaimableSlot;
}

std::size_t RecordCache::chooseSlot() {
  if (slotsUsed_ < slotLimit_) {
    // Until the caller stores a kind in the slot it counts as reclaimable, and a later call may
    // hand it out again.
    slots_[slotsUsed_][recordfield::kKind] = kReclaimableSlot;
    return slotsUsed_++;
  }
  std::size_t victim = victimNearLastEviction();
  if (victim == SIZE_MAX) victim = victimAnywhere();
  evict(victim);
  return victim;
}

std::size_t RecordCache::choosePair() {
  if (slotsUsed_ + 2 <= slotLimit_) {
    const std::size_t first = slotsUsed_;
    slotsUsed_ += 2;
    slots_[first][recordfield::kKind] = slots_[first + 1][recordfield::kKind] = kReclaimableSlot;
    return first;
  }
  const std::size_t chosen = chooseSlot();
  // The pair is the chosen slot and the one below it: slot 5 gives 4 and 5. Slot 0 has none below
  // and pairs with 1.
  std::size_t first = chosen == 0 ? 0 : chosen - 1;
  const std::size_t neighbour = chosen == 0 ? 1 : chosen - 1;
  if (stateOf(neighbour) & kBusySlot) {
    first = SIZE_MAX;
    for (std::size_t i = 0; i + 1 < slotLimit_ && first == SIZE_MAX; ++i)
      if (!(stateOf(i) & kBusySlot) && !(stateOf(i + 1) & kBusySlot)) first = i;
    if (first == SIZE_MAX) problems_.internalError(kGeneralRoutine, kNoSlotFree);
  }
  // The slot emptied by chooseSlot() is skipped, but a pair found by the search above may still
  // hold two records.
  for (std::size_t i = first; i < first + 2; ++i)
    if (stateOf(i) != kReclaimableSlot) evict(i);
  return first;
}

void RecordCache::dropSlot(std::size_t number) {
  // The busy bit must go first: with it set, evict() would not recognise a transaction and would
  // leave its index entry pointing at this slot.
  slots_[number][recordfield::kKind] &= static_cast<std::uint8_t>(~kBusySlot);
  evict(number);
}

}  // namespace kestril
