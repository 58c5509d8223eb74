#pragma once
// The flag byte of a transaction: cleared status, kind and marks.
#include <cstdint>
#include <string_view>

#include "common/amount.h"

namespace kestril {

// Bits 0-1 ClearedStatus, bits 2-3 TransactionKind, then the marks below.
using TransactionFlags = std::uint8_t;

inline constexpr TransactionFlags kClearedStatusBits = 0x03;
inline constexpr TransactionFlags kTransactionKindBits = 0x0C;
inline constexpr TransactionFlags kSplitFlag = 0x10;
inline constexpr TransactionFlags kLastReconciliationFlag = 0x80;

enum class ClearedStatus : std::uint8_t {
  Cleared = 0,     // "*": marked cleared, not yet reconciled
  NotCleared = 1,  // blank
  Reconciled = 2,  // "X"
};

// The display characters, indexed by status.
inline constexpr std::string_view kClearedStatusMarks = "* X";

enum class TransactionKind : std::uint8_t {
  Check = 0x00,         // a payment with a numeric check number
  CheckToPrint = 0x04,  // its check number starts with "*"
  Other = 0x08,         // a deposit, or a payment without a numeric number
};

// "*", " " or "X".
[[nodiscard]] char cleared_status_mark(ClearedStatus status);

// The status the cleared field's text shows: the first of its characters
// that is one of "* X" decides; with none (an empty field) it is NotCleared.
[[nodiscard]] ClearedStatus decode_cleared_status(std::string_view field_text);

// A positive amount is Other; else a number starting with "*" is
// CheckToPrint; else a digit after the leading blanks makes a Check, and
// anything else (an empty number too) is Other.
[[nodiscard]] TransactionKind derive_transaction_kind(Amount amount, std::string_view check_number);
// The same from what is known of the number: whether it starts with "*"
// (`to_print`) and whether a digit follows its leading blanks (`numbered`).
[[nodiscard]] constexpr TransactionKind derive_transaction_kind(Amount amount, bool to_print, bool numbered) {
  if (amount > 0) return TransactionKind::Other;
  if (to_print) return TransactionKind::CheckToPrint;
  return numbered ? TransactionKind::Check : TransactionKind::Other;
}

[[nodiscard]] constexpr ClearedStatus cleared_status_of(TransactionFlags flags) {
  return static_cast<ClearedStatus>(flags & kClearedStatusBits);
}
[[nodiscard]] constexpr TransactionKind transaction_kind_of(TransactionFlags flags) {
  return static_cast<TransactionKind>(flags & kTransactionKindBits);
}
[[nodiscard]] constexpr TransactionFlags with_cleared_status(TransactionFlags flags, ClearedStatus status) {
  return static_cast<TransactionFlags>((flags & ~kClearedStatusBits) | static_cast<TransactionFlags>(status));
}
[[nodiscard]] constexpr TransactionFlags with_transaction_kind(TransactionFlags flags, TransactionKind kind) {
  return static_cast<TransactionFlags>((flags & ~kTransactionKindBits) | static_cast<TransactionFlags>(kind));
}

}  // namespace kestril
