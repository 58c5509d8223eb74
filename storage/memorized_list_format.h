#pragma once
// The byte layout of the memorized list file (".KML") and of the list image
// it holds: the file header, the fixed area of the image, and the word that
// begins and ends every entry. All numbers are little-endian, read and
// written with common/little_endian.h.
#include <cstddef>
#include <cstdint>

#include "common/little_endian.h"

namespace kestril {

// The file: magic, the image's used size, then the image itself. Bytes
// after 4 + usedSize may remain from a longer list and are ignored.
inline constexpr std::uint16_t kMemorizedListMagic = 10245;  // bytes 05 28
inline constexpr std::size_t kListMagicOffset = 0;
inline constexpr std::size_t kListUsedSizeOffset = 2;
inline constexpr std::size_t kListFileHeaderSize = 4;

// The image: the group-due date, nine transaction groups, a zero byte, then
// the entries and the terminator word 0.
inline constexpr std::size_t kGroupDueDateOffset = 0;
inline constexpr std::size_t kGroupsOffset = 2;
inline constexpr int kGroupCount = 9;
inline constexpr std::size_t kGroupRecordSize = 28;
inline constexpr std::size_t kSpareByteOffset = 254;
inline constexpr std::size_t kFirstEntryOffset = 255;
// usedSize counts up to and including the terminator's first byte, so an
// empty list (terminator at 255 and 256) uses 256 bytes.
inline constexpr std::uint16_t kEmptyListUsedSize = 256;
inline constexpr std::size_t kLargestUsedSize = 0xFFFF;

// The entry header (repeated as the entry's trailer): bits 0-10 the entry's
// total length, header and trailer included; bits 11-15 its kind.
enum class EntryKind : std::uint8_t { Category = 1, Memorized = 2 };
inline constexpr std::size_t kEntryHeaderSize = 2;
inline constexpr std::size_t kEntryTrailerSize = 2;
inline constexpr std::size_t kLargestEntryLength = 0x07FF;

[[nodiscard]] constexpr std::uint16_t make_entry_header(EntryKind kind, std::size_t length) {
  return static_cast<std::uint16_t>(static_cast<unsigned>(kind) << 11 | (length & kLargestEntryLength));
}
[[nodiscard]] constexpr std::size_t entry_length_of(std::uint16_t header) { return header & kLargestEntryLength; }
[[nodiscard]] constexpr unsigned entry_kind_of(std::uint16_t header) { return header >> 11; }

}  // namespace kestril
