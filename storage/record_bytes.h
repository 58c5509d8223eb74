#pragma once
// The 96-byte record of the account data file as bytes, with the
// little-endian field access every record layout is written with.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

[[nodiscard]] inline std::uint16_t getU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}
[[nodiscard]] inline std::uint32_t getU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(getU16(bytes, offset)) | static_cast<std::uint32_t>(getU16(bytes, offset + 2)) << 16;
}
[[nodiscard]] inline std::int32_t getI32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::int32_t>(getU32(bytes, offset));
}
inline void putU16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}
inline void putU32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
  putU16(bytes, offset, static_cast<std::uint16_t>(value));
  putU16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}
inline void putI32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
  putU32(bytes, offset, static_cast<std::uint32_t>(value));
}

// The text of a blank-padded field, trailing blanks kept.
[[nodiscard]] std::string getText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width);
// Copies `text` (cut to `width`) into the field and blank-fills the rest.
void putText(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width, std::string_view text);

[[nodiscard]] inline RecordKind recordKindOf(std::span<const std::uint8_t> record) {
  return static_cast<RecordKind>(record[recordfield::kKind]);
}
[[nodiscard]] inline RecordNumber ownNumberOf(std::span<const std::uint8_t> record) {
  return getU16(record, recordfield::kOwnNumber);
}

// Sets the bytes a record carries on disk: its own number at 94, zero at
// 92-93 and the kind byte without the cache's busy bit.
void prepareForDisk(std::span<std::uint8_t> record, RecordNumber number);

}  // namespace kestril
