#pragma once
// Record 0 of the account data file.
#include <cstdint>
#include <span>

#include "storage/record_bytes.h"

namespace kestril {

// A 32-bit value renewed whenever the header is written; the speedup file
// records the stamp it was saved against. Stamps made here keep bit 31
// clear; a stamp with bit 31 set asks the next open to rebuild the index.
using ChangeStamp = std::uint32_t;
inline constexpr ChangeStamp kRebuildStampBit = 0x8000'0000;

inline constexpr std::uint16_t kAccountMagic = 6115;  // 0x17E3
inline constexpr std::int32_t kNewLastCheckNumber = 100;
inline constexpr std::int32_t kNewNextPrintCheckNumber = 1001;

namespace headerfield {
inline constexpr std::size_t kChangeStamp = 0;            // 4
inline constexpr std::size_t kFreePairHead = 4;           // 2
inline constexpr std::size_t kMagic = 6;                  // 2
inline constexpr std::size_t kLastCheckNumber = 8;        // 4, signed
inline constexpr std::size_t kNextPrintCheckNumber = 12;  // 4, signed
inline constexpr std::size_t kVoucherChecks = 36;         // 2
inline constexpr std::size_t kFreeRecordHead = 93;        // 2, unaligned
}  // namespace headerfield

struct AccountHeader {
  ChangeStamp changeStamp = 0;
  RecordNumber freePairHead = 0;  // first free pair, 0 = none
  std::uint16_t magic = kAccountMagic;
  std::int32_t lastCheckNumber = kNewLastCheckNumber;
  std::int32_t nextPrintCheckNumber = kNewNextPrintCheckNumber;
  std::uint16_t voucherChecks = 0;  // 0 regular checks, 1 voucher checks
  RecordNumber freeRecordHead = 0;  // first free single record, 0 = none

  friend bool operator==(const AccountHeader&, const AccountHeader&) = default;
};

// Every byte not named above is zero.
[[nodiscard]] RecordBytes encodeAccountHeader(const AccountHeader& header);
// REQUIRES: bytes.size() >= kRecordSize.
[[nodiscard]] AccountHeader decodeAccountHeader(std::span<const std::uint8_t> bytes);

}  // namespace kestril
