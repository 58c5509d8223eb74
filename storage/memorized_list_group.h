#pragma once
// The nine transaction groups kept at the start of the memorized list
// image: 28 bytes each, group 1 first.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/packed_date.h"

namespace kestril {

// The order is that of the stored value.
enum class GroupFrequency : std::uint8_t {
  None = 0,
  Weekly = 1,
  EveryTwoWeeks = 2,
  TwiceAMonth = 3,
  Monthly = 4,
  Quarterly = 5,
  TwiceAYear = 6,
  Annually = 7,
};

inline constexpr std::size_t kGroupNameWidth = 20;
// The name of a group that is not defined, without its 12 padding blanks.
inline constexpr std::string_view kUnusedGroupName = "<unused>";

struct TransactionGroup {
  std::string name;        // kGroupNameWidth characters, blank padded
  std::uint16_t size = 0;  // memorized transactions in the group
  GroupFrequency frequency = GroupFrequency::None;
  std::uint8_t firstDay = 0;
  std::uint8_t secondDay = 0;  // firstDay + 14
  bool defined = false;
  PackedDate nextDate = 0;  // 0 = none

  // "<unused>" and nothing else set.
  [[nodiscard]] static TransactionGroup unused();

  // Layout: 0 name (20), 20 size, 22 frequency, 23 first day, 24 second
  // day, 25 defined (1 or 0), 26 next date.
  // REQUIRES: record.size() >= kGroupRecordSize.
  [[nodiscard]] static TransactionGroup decode(std::span<const std::uint8_t> record);
  // The name is cut or blank padded to its width.
  void encode(std::span<std::uint8_t> record) const;

  friend bool operator==(const TransactionGroup&, const TransactionGroup&) = default;
};

}  // namespace kestril
