#pragma once
// The record cache: recently used 96-byte records kept in memory, so that
// screens and reports seldom touch the disk. A slot holds its record as on
// disk except for three bookkeeping places: byte 91 is the slot state (the
// record kind, with bit 7 while the record is being changed, or 5 when the
// slot holds nothing referenced), bytes 92-93 the use stamp and 94-95 the
// record number. A cached transaction's index entry holds the slot number
// and the in-cache bit instead of the record number.
#include <cstdint>
#include <span>
#include <vector>

#include "storage/account_data_file.h"
#include "storage/record_bytes.h"
#include "storage/speedup_index.h"
#include "storage/transaction_record.h"

namespace kestril {

class ProblemReport;

inline constexpr std::uint8_t kBusySlot = kBusyKindBit;
inline constexpr std::uint8_t kReclaimableSlot = 5;
// The cache never lends so many slots that fewer than this remain.
inline constexpr std::size_t kFewestSlots = 20;

// Internal errors of the cache: no slot to take (fatal), a victim missing
// from the index (fatal), a record of the wrong kind (a warning; the read
// fails), the cache lent below its minimum (fatal).
inline constexpr int kNoSlotFree = 500;
inline constexpr int kVictimNotIndexed = 501;
inline constexpr int kWrongRecordKind = -502;
inline constexpr int kCacheTooSmall = 503;

inline constexpr std::string_view kIndexNeedsRebuilding = "Index needs rebuilding.";

class RecordCache {
 public:
  RecordCache(AccountDataFile& data, SpeedupIndex& index, ProblemReport& problems);

  // Empties the cache and gives it `slots` slots; `visibleRows` is the
  // number of register rows on either side of the last eviction searched
  // first for a victim.
  void reset(std::size_t slots, std::size_t visibleRows);
  // The use counter starts at 1; threshold and last eviction at 0.
  void resetUse();

  [[nodiscard]] std::size_t slotCount() const { return slotLimit_; }
  [[nodiscard]] std::size_t slotsUsed() const { return slotsUsed_; }
  [[nodiscard]] RecordBytes& slot(std::size_t number) { return slots_[number]; }
  [[nodiscard]] std::uint8_t stateOf(std::size_t number) const { return slots_[number][recordfield::kKind]; }
  void setBusy(std::size_t number) { slots_[number][recordfield::kKind] |= kBusySlot; }
  // Renews the slot's use stamp.
  void touch(std::size_t number);

  // One slot for a record: a never-used one while any remain, else a
  // victim (a cached transaction gives its entry back its record number).
  // The slot comes back reclaimable.
  [[nodiscard]] std::size_t chooseSlot();
  // Two adjacent slots for an address block; returns the first.
  [[nodiscard]] std::size_t choosePair();

  // The slot holding record `number` (and `number` + 1 in the next slot
  // when count is 2) of `kind`, reading from disk when it is not cached.
  // A record of another kind, a damaged one (isSoundRecord) or a number
  // beyond the file is the warning 502 and a failure (-1).
  // REQUIRES: kind is not Transaction (transactions come through
  // transactionAt, which keeps their index entries in step).
  [[nodiscard]] int getRecords(RecordNumber number, std::size_t count, RecordKind kind);
  // The slot holding the transaction at index `position`. A record that
  // is no sound transaction or disagrees with its entry (flags, amount or
  // record number) is the fatal error "Index needs rebuilding."
  // (FatalError thrown). -1 when the read failed.
  [[nodiscard]] int transactionAt(std::size_t position);
  // Puts `record`, encoded with the slot's record number, into `slotNumber`
  // and writes it; the entry at `position` holds its amount, date and
  // flags already. On failure the slot is dropped, so the record is read
  // afresh next time; the caller puts the entry back as it was.
  [[nodiscard]] bool writeTransaction(std::size_t slotNumber, std::size_t position, TransactionRecord record);

  // Any slot holding record `number` no longer counts as holding it.
  void forget(RecordNumber number);
  // Gives a cached transaction in the slot back to the index and marks the
  // slot reclaimable.
  void dropSlot(std::size_t number);
  // Marks the slot reclaimable; its index entry (if any) is the caller's.
  void discardSlot(std::size_t number) { slots_[number][recordfield::kKind] = kReclaimableSlot; }
  // The record number held by a slot (how the index saves a cached entry).
  [[nodiscard]] RecordNumber recordOfSlot(std::size_t number) const { return ownNumberOf(slots_[number]); }

  // Lends the memory of the last `count` slots: their transactions go back
  // to the index first. Fewer than 20 slots left is the fatal error 503.
  [[nodiscard]] std::span<std::uint8_t> borrowCacheTail(std::size_t count);
  // Takes the lent slots back (they come back empty).
  void returnCacheTail();
  // Gives every cached transaction back to the index and empties the slots.
  void emptyCache();

  // For the preload: `count` slots from `first` as one buffer to read
  // into, then marked as used.
  [[nodiscard]] std::span<std::uint8_t> slotBytes(std::size_t first, std::size_t count);
  void markUsed(std::size_t slots) { slotsUsed_ = std::max(slotsUsed_, slots); }

 private:
  [[nodiscard]] bool evictable(std::size_t number) const;
  [[nodiscard]] std::size_t victimNearLastEviction() const;
  [[nodiscard]] std::size_t victimAnywhere();
  void evict(std::size_t number);
  [[nodiscard]] std::uint16_t stampOf(std::size_t number) const;
  [[nodiscard]] int cachedCopy(RecordNumber number, std::size_t count, RecordKind kind) const;
  void renormalizeStamps();

  AccountDataFile& data_;
  SpeedupIndex& index_;
  ProblemReport& problems_;
  std::vector<RecordBytes> slots_;
  std::size_t slotLimit_ = 0;  // slots not lent out
  std::size_t slotsUsed_ = 0;  // slots taken in order until all were used once
  std::size_t visibleRows_ = 0;
  std::uint16_t useCounter_ = 1;
  std::uint16_t threshold_ = 0;
  std::size_t lastEviction_ = 0;
  std::size_t lentFrom_ = 0;
};

}  // namespace kestril
