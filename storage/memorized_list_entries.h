#pragma once
// The two kinds of memorized list entries, @Categories and memorized
// transactions, and their encoding. Every entry is framed by the same
// header word at its start and end (memorized_list_format.h); texts are
// stored without trailing blanks, each followed by a NUL.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "storage/memorized_list_format.h"

namespace kestril {

// Kind 1. Layout: 0 header, 2 budget amount, 6 flags (bit 0 the budget
// include flag, bit 1 the report flag), 7 name NUL, description NUL,
// trailer. Length 11 + n + d.
struct CategoryEntry {
  static constexpr std::size_t kBudgetOffset = 2;
  static constexpr std::size_t kFlagsOffset = 6;
  static constexpr std::size_t kNameOffset = 7;
  static constexpr std::size_t kNameWidth = 15;  // without "@"
  static constexpr std::size_t kDescriptionWidth = 25;
  static constexpr std::uint8_t kBudgetIncludeBit = 0x01;
  static constexpr std::uint8_t kReportFlagBit = 0x02;

  Amount budget = 0;           // monthly
  bool reportFlag = false;     // left out of the @Category report when choosing
  bool budgetInclude = false;  // takes part in the budget report
  std::string name;
  std::string description;

  // Texts are cut at a NUL and to their widths, trailing blanks removed.
  [[nodiscard]] std::vector<std::uint8_t> encode() const;
  // Reads what the entry holds; fields cut off by a short entry are empty.
  // REQUIRES: `entry` is one framed entry (its header's length long).
  [[nodiscard]] static CategoryEntry decode(std::span<const std::uint8_t> entry);
  // The flags byte of the two flags.
  [[nodiscard]] std::uint8_t flags() const;

  friend bool operator==(const CategoryEntry&, const CategoryEntry&) = default;
};

enum class MemorizedType : std::uint8_t { None = 0, Check = 1, Payment = 2, Deposit = 3 };

// `MemorizedFlags`: bits 0-3 group, 4-5 type, 6 cleared, 7 split lines
// follow, 8-11 split lines - 1, 12 address texts follow.
namespace memorized_flags {
inline constexpr std::uint16_t kGroupMask = 0x000F;
inline constexpr int kTypeShift = 4;
inline constexpr std::uint16_t kTypeMask = 0x0030;
inline constexpr std::uint16_t kCleared = 0x0040;
inline constexpr std::uint16_t kSplit = 0x0080;
inline constexpr int kSplitCountShift = 8;
inline constexpr std::uint16_t kSplitCountMask = 0x0F00;
inline constexpr std::uint16_t kAddress = 0x1000;
}  // namespace memorized_flags

struct MemorizedSplitLine {
  static constexpr std::size_t kMemoWidth = 31;
  std::uint8_t state = 0;  // kept by the split editor
  Amount amount = 0;
  std::string memo;
  friend bool operator==(const MemorizedSplitLine&, const MemorizedSplitLine&) = default;
};

// Kind 2. Layout: 0 header, 2 flags, 4 scratch, 5 amount, 9 description
// NUL, memo NUL, [six address texts NUL], [split lines: state, amount, memo
// NUL], trailer.
struct MemorizedEntry {
  static constexpr std::size_t kFlagsOffset = 2;
  static constexpr std::size_t kScratchOffset = 4;
  static constexpr std::size_t kAmountOffset = 5;
  static constexpr std::size_t kDescriptionOffset = 9;
  static constexpr std::size_t kDescriptionWidth = 40;
  static constexpr std::size_t kMemoWidth = 31;
  static constexpr std::size_t kAddressLineCount = 6;
  static constexpr std::size_t kMessageWidth = 24;      // the second address text
  static constexpr std::size_t kAddressLineWidth = 31;  // the others
  static constexpr std::size_t kLargestSplitCount = 16;

  int group = 0;  // 0 = none, 1-9
  MemorizedType type = MemorizedType::None;
  bool cleared = false;
  std::uint8_t scratch = 0;  // the group as the assignment list opened
  Amount amount = 0;         // with the transaction's sign
  std::string description;
  std::string memo;
  // In check form order: address line 1, message, address lines 2 to 5.
  std::optional<std::array<std::string, kAddressLineCount>> address;
  std::vector<MemorizedSplitLine> splits;  // at most kLargestSplitCount

  [[nodiscard]] std::uint16_t flags() const;
  // Texts are cut at a NUL and to their widths, trailing blanks removed;
  // split lines beyond the sixteenth are dropped.
  [[nodiscard]] std::vector<std::uint8_t> encode() const;
  // REQUIRES: `entry` is one framed entry (its header's length long).
  [[nodiscard]] static MemorizedEntry decode(std::span<const std::uint8_t> entry);

  friend bool operator==(const MemorizedEntry&, const MemorizedEntry&) = default;
};

// The sort key of a framed entry: its name (kind 1) or description (kind
// 2), and for kind 2 its memo; empty where the entry is too short to hold it.
[[nodiscard]] std::string_view entry_name(std::span<const std::uint8_t> entry);
[[nodiscard]] std::string_view entry_memo(std::span<const std::uint8_t> entry);

}  // namespace kestril
