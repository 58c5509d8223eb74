#pragma once
// The account directory K.DIR as the reminder reads it: a headerless array
// of 36-byte entries, of which it uses the name and the two reminder dates.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/packed_date.h"

namespace kestril::duewatch {

inline constexpr std::size_t kDirectoryEntrySize = 36;
inline constexpr std::size_t kMostAccounts = 50;
inline constexpr std::size_t kNameOffset = 0;
inline constexpr std::size_t kNameWidth = 8;
inline constexpr std::size_t kNextCheckOffset = 32;
inline constexpr std::size_t kNextGroupOffset = 34;

// One account and its two dates; 0 = nothing to report.
struct AccountDates {
  std::string name;          // kNameWidth characters, blank padded
  PackedDate nextCheck = 0;  // the earliest check waiting to be printed
  PackedDate nextGroup = 0;  // the next date a group of bills falls due
  friend bool operator==(const AccountDates&, const AccountDates&) = default;
};

// The entries of K.DIR's bytes: as many whole entries as there are, at
// most kMostAccounts (a partial entry at the end is ignored).
[[nodiscard]] std::vector<AccountDates> decodeDirectory(std::span<const std::uint8_t> bytes);

}  // namespace kestril::duewatch
