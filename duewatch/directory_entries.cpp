#include "duewatch/directory_entries.h"

#include <algorithm>

#include "duewatch/little_endian_word.h"

namespace kestril::duewatch {

std::vector<AccountDates> decodeDirectory(std::span<const std::uint8_t> bytes) {
  const std::size_t count = std::min(bytes.size() / kDirectoryEntrySize, kMostAccounts);
  std::vector<AccountDates> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto entry = bytes.subspan(i * kDirectoryEntrySize, kDirectoryEntrySize);
    const auto name = entry.subspan(kNameOffset, kNameWidth);
    entries.push_back({std::string(name.begin(), name.end()), wordAt(entry, kNextCheckOffset),
                       wordAt(entry, kNextGroupOffset)});
  }
  return entries;
}

}  // namespace kestril::duewatch
