#pragma once
// K.DIR, the account directory of a data directory: no header, one 36-byte
// entry per account, sorted by name without regard to case. It keeps the
// figures that are expensive to compute (size, date of the last change,
// the earliest check to print and the next group date), for the account
// list and for the reminder program.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_date.h"

namespace kestril {

inline constexpr std::string_view kDirectoryFileName = "K.DIR";
inline constexpr std::size_t kDirectoryEntrySize = 36;
inline constexpr std::size_t kAccountNameWidth = 8;
inline constexpr std::size_t kDescriptionWidth = 20;

// Byte offsets of the fields of an entry.
namespace dirfield {
inline constexpr std::size_t kName = 0;         // 8: upper case, blank padded
inline constexpr std::size_t kDescription = 8;  // 20: blanks
inline constexpr std::size_t kSizeK = 28;       // 2: data file size in kilobytes, rounded up
inline constexpr std::size_t kDate = 30;        // 2: PackedDate of the data file's last change
inline constexpr std::size_t kNextCheck = 32;   // 2: PackedDate of the earliest check to print, 0 = none
inline constexpr std::size_t kNextGroup = 34;   // 2: PackedDate of the next group date, 0 = none
}  // namespace dirfield

struct DirectoryEntry {
  std::string name;  // kAccountNameWidth characters, blank padded
  std::string description = std::string(kDescriptionWidth, ' ');
  std::uint16_t sizeK = 0;
  PackedDate date = 0;  // 0: the file's date lies beyond the packed range
  PackedDate nextCheck = 0;
  PackedDate nextGroup = 0;

  friend bool operator==(const DirectoryEntry&, const DirectoryEntry&) = default;
};

using DirectoryEntryBytes = std::array<std::uint8_t, kDirectoryEntrySize>;

// Texts are cut or blank-padded to their widths.
[[nodiscard]] DirectoryEntryBytes encodeDirectoryEntry(const DirectoryEntry& entry);
[[nodiscard]] DirectoryEntry decodeDirectoryEntry(std::span<const std::uint8_t, kDirectoryEntrySize> bytes);

// The whole file: entries one after the other.
[[nodiscard]] std::vector<std::uint8_t> encodeDirectoryFile(std::span<const DirectoryEntry> entries);
// The first `limit` entries of a file image; a partial entry at the end is
// ignored.
[[nodiscard]] std::vector<DirectoryEntry> decodeDirectoryFile(std::span<const std::uint8_t> bytes, std::size_t limit);

// A name as K.DIR keeps it: upper case, blank padded to eight characters.
[[nodiscard]] std::string directoryName(std::string_view name);

// (size + 1023) / 1024, at most 65535.
[[nodiscard]] std::uint16_t sizeInKilobytes(std::uint64_t bytes);
// The size of an open account of `recordCount` data records: its header
// and records of 96 bytes, in kilobytes rounded up.
[[nodiscard]] std::uint16_t openAccountSizeK(std::uint32_t recordCount);

// A DOS file date (year - 1980 in bits 15-9) as a PackedDate: 80 is added
// to its year. Years after 2027 do not fit the packed year and give 0.
[[nodiscard]] PackedDate packedDateOfFileDate(std::uint16_t dosDate);

}  // namespace kestril
