/*
 * Turns the raw bytes of K.DIR into AccountDates, taking the fields at fixed offsets within each
 * entry and keeping the file's order.
 */
#include "duewatch/directory_entries.h"

#include <algorithm>

#include "common/little_endian.h"

namespace kestril::duewatch {

std::vector<AccountDates> decodeDirectory(std::span<const std::uint8_t> bytes) {
  // The division drops a partial entry: 100 bytes give 2 entries and leave 28 bytes unused.
  const std::size_t count = std::min(bytes.size() / kDirectoryEntrySize, kMostAccounts);
  std::vector<AccountDates> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto entry = bytes.subspan(i * kDirectoryEntrySize, kDirectoryEntrySize);
    entries.push_back(
        {getText(entry, kNameOffset, kNameWidth), getU16(entry, kNextCheckOffset), getU16(entry, kNextGroupOffset)});
  }
  return entries;
}

}  // namespace kestril::duewatch
