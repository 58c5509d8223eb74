#pragma once
// One entry of the speedup index: 9 bytes, the same in memory and in the
// ".KIX" file.
#include <array>
#include <cstdint>
#include <span>

#include "common/amount.h"
#include "common/little_endian.h"
#include "common/packed_date.h"
#include "common/transaction_flags.h"

namespace kestril {

inline constexpr std::size_t kIndexEntrySize = 9;
using IndexEntryBytes = std::array<std::uint8_t, kIndexEntrySize>;

namespace indexfield {
inline constexpr std::size_t kRecord = 0;  // 2
inline constexpr std::size_t kAmount = 2;  // 4, signed cents
inline constexpr std::size_t kDate = 6;    // 2
inline constexpr std::size_t kFlags = 8;   // 1
}  // namespace indexfield

// Bookkeeping bits of entryFlags, never part of a record's flag byte.
inline constexpr std::uint8_t kInCacheBit = 0x20;  // entryRecord holds a cache slot; never in the file
inline constexpr std::uint8_t kFillerBit = 0x40;   // an entry beyond the live count in the file
inline constexpr std::uint8_t kIndexBookkeepingBits = kInCacheBit | kFillerBit;

struct IndexEntry {
  std::uint16_t entryRecord = 0;  // record number, or the cache slot while in cache
  Amount entryAmount = 0;
  PackedDate entryDate = 0;
  std::uint8_t entryFlags = 0;

  [[nodiscard]] bool inCache() const { return entryFlags & kInCacheBit; }
  [[nodiscard]] bool isFiller() const { return entryFlags & kFillerBit; }
  // The record's own flag byte.
  [[nodiscard]] TransactionFlags recordFlags() const {
    return static_cast<TransactionFlags>(entryFlags & ~kIndexBookkeepingBits);
  }
  friend bool operator==(const IndexEntry&, const IndexEntry&) = default;
};

// Writes the entry's 9 bytes where they go, as saving a whole index does.
// REQUIRES: bytes.size() >= kIndexEntrySize.
inline void putIndexEntry(std::span<std::uint8_t> bytes, const IndexEntry& entry) {
  putU16(bytes, indexfield::kRecord, entry.entryRecord);
  putI32(bytes, indexfield::kAmount, entry.entryAmount);
  putU16(bytes, indexfield::kDate, entry.entryDate);
  bytes[indexfield::kFlags] = entry.entryFlags;
}

[[nodiscard]] IndexEntryBytes encodeIndexEntry(const IndexEntry& entry);
// REQUIRES: bytes.size() >= kIndexEntrySize.
[[nodiscard]] IndexEntry decodeIndexEntry(std::span<const std::uint8_t> bytes);

}  // namespace kestril
