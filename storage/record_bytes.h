#pragma once
// The 96-byte record of the account data file as bytes and the fields every
// record shares; the layouts are read and written with common/little_endian.h.
#include <array>
#include <cstdint>
#include <span>

#include "common/little_endian.h"

namespace kestril {

inline constexpr std::size_t kRecordSize = 96;
using RecordBytes = std::array<std::uint8_t, kRecordSize>;

// Record numbers are 16-bit: record 0 is the header, 1 .. 65535 hold data.
using RecordNumber = std::uint16_t;
inline constexpr std::uint32_t kLastRecordNumber = 0xFFFF;

// Bytes every data record shares.
namespace recordfield {
inline constexpr std::size_t kNextFree = 89;   // 2: free-list link while Free
inline constexpr std::size_t kKind = 91;       // 1: RecordKind
inline constexpr std::size_t kUseStamp = 92;   // 2: zero on disk
inline constexpr std::size_t kOwnNumber = 94;  // 2: the record's own number
}  // namespace recordfield

enum class RecordKind : std::uint8_t { Free = 0, Transaction = 1, AddressBlock = 2, SplitDetail = 3 };
// Bit 7 of the kind byte: the record cache's busy mark, never on disk.
inline constexpr std::uint8_t kBusyKindBit = 0x80;

[[nodiscard]] inline RecordKind recordKindOf(std::span<const std::uint8_t> record) {
  return static_cast<RecordKind>(record[recordfield::kKind]);
}
[[nodiscard]] inline RecordNumber ownNumberOf(std::span<const std::uint8_t> record) {
  return getU16(record, recordfield::kOwnNumber);
}

// True when a record read from record `number` of the file carries what
// every record written carries: its own number, and a kind byte without
// the cache's busy bit. Any other record is damage, taken as no record of
// any kind: it is not indexed, reused or freed, and reading it fails.
[[nodiscard]] inline bool isSoundRecord(std::span<const std::uint8_t> record, RecordNumber number) {
  return ownNumberOf(record) == number && (record[recordfield::kKind] & kBusyKindBit) == 0;
}

// Sets the bytes a record carries on disk: its own number at 94, zero at
// 92-93 and the kind byte without the cache's busy bit.
void prepareForDisk(std::span<std::uint8_t> record, RecordNumber number);

}  // namespace kestril
