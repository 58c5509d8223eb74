#pragma once
// The eleven fields of a check, numbered in the order of the write-checks
// form (which is also the order of the printed check's fields), and the
// widths of their texts.
#include <cstddef>

#include "storage/address_block.h"
#include "storage/transaction_record.h"

namespace kestril {

namespace checkfield {
inline constexpr int Date = 0;
inline constexpr int Payee = 1;
inline constexpr int Amount = 2;
inline constexpr int Words = 3;  // the amount in words, never typed
inline constexpr int Address1 = 4;
inline constexpr int Message = 5;
inline constexpr int Address2 = 6;
inline constexpr int Address3 = 7;
inline constexpr int Address4 = 8;
inline constexpr int Address5 = 9;
inline constexpr int Memo = 10;
inline constexpr int Count = 11;
}  // namespace checkfield

// The field of address line `line` (0 to 4).
[[nodiscard]] constexpr int addressField(std::size_t line) {
  return line == 0 ? checkfield::Address1 : checkfield::Address2 + static_cast<int>(line) - 1;
}

inline constexpr std::size_t kCheckPayeeWidth = transactionfield::kPayeeWidth;  // 40
inline constexpr std::size_t kCheckMemoWidth = transactionfield::kMemoWidth;    // 31
// The amount in words on the screen; printing writes it again at the pitch's width.
inline constexpr int kScreenWordsWidth = 59;
// The check number a check to print carries until it is printed.
inline constexpr std::string_view kToPrintNumber = "*****";

}  // namespace kestril
