/*
 * Translates between the cleared status and its display character, and derives a transaction's
 * kind from amount and check number.
 */
#include "common/transaction_flags.h"

#include "common/characters.h"

namespace kestril {

char cleared_status_mark(ClearedStatus status) { return kClearedStatusMarks[static_cast<std::size_t>(status)]; }

ClearedStatus decode_cleared_status(std::string_view field_text) {
  const std::size_t mark = field_text.find_first_of(kClearedStatusMarks);
  if (mark == std::string_view::npos) return ClearedStatus::NotCleared;
  // The mark's position is the enum value, so string and enum must keep the same order. A blank
  // counts as a mark: " X" gives NotCleared.
  return static_cast<ClearedStatus>(kClearedStatusMarks.find(field_text[mark]));
}

TransactionKind derive_transaction_kind(Amount amount, std::string_view check_number) {
  const std::size_t first = check_number.find_first_not_of(' ');
  return derive_transaction_kind(amount, check_number.starts_with('*'),
                                 first != std::string_view::npos && is_decimal_digit(check_number[first]));
}

}  // namespace kestril
