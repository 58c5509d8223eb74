#pragma once
// The transaction record (kind 1) of the account data file.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/amount.h"
#include "common/characters.h"
#include "common/packed_date.h"
#include "common/transaction_flags.h"
#include "storage/record_bytes.h"

namespace kestril {

namespace transactionfield {
inline constexpr std::size_t kFlags = 0;        // 1
inline constexpr std::size_t kAmount = 1;       // 4, signed cents
inline constexpr std::size_t kDate = 5;         // 2, PackedDate
inline constexpr std::size_t kCheckNumber = 7;  // 5, text
inline constexpr std::size_t kCheckNumberWidth = 5;
inline constexpr std::size_t kPayee = 12;  // 40, text
inline constexpr std::size_t kPayeeWidth = 40;
inline constexpr std::size_t kMemo = 52;  // 31, text
inline constexpr std::size_t kMemoWidth = 31;
inline constexpr std::size_t kSplitCount = 83;        // 2
inline constexpr std::size_t kFirstSplitRecord = 85;  // 2
inline constexpr std::size_t kAddressRecord = 87;     // 2
}  // namespace transactionfield

// The flag bits that survive a rebuild: cleared status, split, last reconciliation.
inline constexpr TransactionFlags kKeptFlagBits = 0x93;

struct TransactionRecord {
  TransactionFlags flags = 0;
  Amount amount = 0;
  PackedDate date = 0;
  std::string checkNumber;  // texts as stored: blank padded to their widths
  std::string payee;
  std::string memo;
  std::uint16_t splitCount = 0;
  RecordNumber firstSplitRecord = 0;
  RecordNumber addressRecord = 0;
  RecordNumber nextFree = 0;
  RecordKind kind = RecordKind::Transaction;
  RecordNumber recordNumber = 0;

  friend bool operator==(const TransactionRecord&, const TransactionRecord&) = default;
};

// Texts are cut or blank padded to their widths; bytes 92-93 are zero.
[[nodiscard]] RecordBytes encodeTransaction(const TransactionRecord& record);
// Texts keep their trailing blanks. REQUIRES: bytes.size() >= kRecordSize.
[[nodiscard]] TransactionRecord decodeTransaction(std::span<const std::uint8_t> bytes);

// A check-number text read once: the number it starts with after leading
// blanks (0 when it starts with no digit, "*****" too; the reading stops
// before it would overflow), and whether a digit follows the blanks.
struct CheckNumberReading {
  std::uint32_t value = 0;
  bool numbered = false;
};
[[nodiscard]] inline CheckNumberReading readCheckNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  CheckNumberReading reading{.numbered = i < text.size() && is_decimal_digit(text[i])};
  for (; i < text.size() && is_decimal_digit(text[i]); ++i) {
    if (reading.value > (UINT32_MAX - 9) / 10) break;
    reading.value = reading.value * 10 + static_cast<std::uint32_t>(text[i] - '0');
  }
  return reading;
}
[[nodiscard]] inline std::uint32_t checkNumberValue(std::string_view text) { return readCheckNumber(text).value; }

// The flag byte as a rebuild makes it: the kept bits of `flags` with the
// kind recomputed from the amount and check number (`reading` being what
// readCheckNumber reads in it).
[[nodiscard]] inline TransactionFlags rebuiltFlags(TransactionFlags flags, Amount amount, std::string_view checkNumber,
                                                   const CheckNumberReading& reading) {
  const auto kind =
      static_cast<TransactionFlags>(derive_transaction_kind(amount, checkNumber.starts_with('*'), reading.numbered));
  return static_cast<TransactionFlags>((flags & kKeptFlagBits) | kind);
}
[[nodiscard]] inline TransactionFlags rebuiltFlags(TransactionFlags flags, Amount amount,
                                                   std::string_view checkNumber) {
  return rebuiltFlags(flags, amount, checkNumber, readCheckNumber(checkNumber));
}

}  // namespace kestril
