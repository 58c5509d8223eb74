#pragma once
// A check's message line and five address lines, kept in two consecutive
// records of kind 2 while the check is unprinted.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "storage/record_bytes.h"

namespace kestril {

inline constexpr std::size_t kAddressLineCount = 5;
inline constexpr std::size_t kAddressLineWidth = 31;
inline constexpr std::size_t kCheckMessageWidth = 24;
inline constexpr std::size_t kAddressBlockRecords = 2;
inline constexpr std::size_t kAddressBlockSize = kAddressBlockRecords * kRecordSize;

namespace addressfield {
// First record.
inline constexpr std::size_t kMessage = 0;     // 24
inline constexpr std::size_t kLine1 = 26;      // 31
inline constexpr std::size_t kLine2 = 57;      // 31
inline constexpr std::size_t kLine3Head = 88;  // characters 1-3 of line 3
inline constexpr std::size_t kLine3HeadWidth = 3;
// Second record, from its own start.
inline constexpr std::size_t kLine3Tail = 0;  // characters 4-31 of line 3
inline constexpr std::size_t kLine3TailWidth = 28;
inline constexpr std::size_t kLine4 = 28;
inline constexpr std::size_t kLine5 = 59;
}  // namespace addressfield

// The texts as the write-checks form holds them (no padding needed).
struct AddressBlock {
  std::string message;
  std::array<std::string, kAddressLineCount> lines;

  friend bool operator==(const AddressBlock&, const AddressBlock&) = default;
};

using AddressBlockBytes = std::array<std::uint8_t, kAddressBlockSize>;

// Both records with kind 2, their own numbers `first` and `first` + 1.
[[nodiscard]] AddressBlockBytes encodeAddressBlock(const AddressBlock& block, RecordNumber first);
// The texts without their trailing blanks. REQUIRES: bytes.size() >= kAddressBlockSize.
[[nodiscard]] AddressBlock decodeAddressBlock(std::span<const std::uint8_t> bytes);

}  // namespace kestril
