/*
 * Converts K.DIR entries to and from their 36-byte form and works out names, sizes and dates as an
 * entry stores them. The file functions apply the entry functions to consecutive slices, and both
 * directions use the same field offsets, so a change of layout has to be made in one place only.
 */
#include "storage/account_directory_entry.h"

#include <algorithm>
#include <cctype>

#include "common/padding.h"
#include "storage/record_bytes.h"

namespace kestril {

namespace {

// DOS counts years from 1980, packed dates from 1900.
constexpr int kDosYearToPackedYear = 80;  // 1980 - 1900
constexpr int kLastPackedYearField = kLastPackedYear - kBaseYear;

}  // namespace

DirectoryEntryBytes encodeDirectoryEntry(const DirectoryEntry& entry) {
  DirectoryEntryBytes bytes{};
  putText(bytes, dirfield::kName, kAccountNameWidth, entry.name);
  putText(bytes, dirfield::kDescription, kDescriptionWidth, entry.description);
  putU16(bytes, dirfield::kSizeK, entry.sizeK);
  putU16(bytes, dirfield::kDate, entry.date);
  putU16(bytes, dirfield::kNextCheck, entry.nextCheck);
  putU16(bytes, dirfield::kNextGroup, entry.nextGroup);
  return bytes;
}

DirectoryEntry decodeDirectoryEntry(std::span<const std::uint8_t, kDirectoryEntrySize> bytes) {
  return {.name = getText(bytes, dirfield::kName, kAccountNameWidth),
          .description = getText(bytes, dirfield::kDescription, kDescriptionWidth),
          .sizeK = getU16(bytes, dirfield::kSizeK),
          .date = getU16(bytes, dirfield::kDate),
          .nextCheck = getU16(bytes, dirfield::kNextCheck),
          .nextGroup = getU16(bytes, dirfield::kNextGroup)};
}

std::vector<std::uint8_t> encodeDirectoryFile(std::span<const DirectoryEntry> entries) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(entries.size() * kDirectoryEntrySize);
  for (const DirectoryEntry& entry : entries) {
    const DirectoryEntryBytes encoded = encodeDirectoryEntry(entry);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  return bytes;
}

std::vector<DirectoryEntry> decodeDirectoryFile(std::span<const std::uint8_t> bytes, std::size_t limit) {
  // An image of 80 bytes gives 2 entries; the last 8 bytes are ignored.
  const std::size_t count = std::min(bytes.size() / kDirectoryEntrySize, limit);
  std::vector<DirectoryEntry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    entries.push_back(decodeDirectoryEntry(bytes.subspan(i * kDirectoryEntrySize).first<kDirectoryEntrySize>()));
  return entries;
}

std::string directoryName(std::string_view name) {
  std::string text = blank_padded(name, kAccountNameWidth);
  // The unsigned parameter matters: toupper is undefined for negative values, which characters
  // above 127 could otherwise become.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::uint16_t sizeInKilobytes(std::uint64_t bytes) {
  // 1025 bytes give 2 and 0 bytes give 0. The cap comes before the cast, which would otherwise
  // wrap a large size to a small one.
  return static_cast<std::uint16_t>(std::min<std::uint64_t>((bytes + 1023) / 1024, 0xFFFF));
}

std::uint16_t openAccountSizeK(std::uint32_t recordCount) {
  // The added 1 is the header record. 100 data records make 101 * 96 = 9696 bytes, so 10
  // kilobytes. Widening first keeps the sum and product from overflowing.
  return sizeInKilobytes((static_cast<std::uint64_t>(recordCount) + 1) * kRecordSize);
}

PackedDate packedDateOfFileDate(std::uint16_t dosDate) {
  const int year = (dosDate >> 9) + kDosYearToPackedYear;
  // The packed year has seven bits; a larger one would be lost from the 16-bit result.
  if (year > kLastPackedYearField) return 0;
  // Month and day share the same low nine bits in both formats, so only the year changes: 40 for
  // 2020 becomes 120.
  return static_cast<PackedDate>(year << 9 | (dosDate & 0x1FF));
}

}  // namespace kestril
