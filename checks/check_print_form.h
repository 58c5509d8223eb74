#pragma once
// The print form: the texts of one check's eleven fields as they go onto a
// pre-printed check form, each cut or padded to the characters it takes
// there, with what the voucher stub adds.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "checks/check_fields.h"
#include "checks/check_values.h"
#include "common/amount.h"
#include "storage/split_detail.h"

namespace kestril {

inline constexpr std::size_t kPrintedDateWidth = 8;
inline constexpr std::size_t kPrintedAmountWidth = 11;

struct CheckPrintForm {
  std::array<std::string, checkfield::Count> texts;
  Amount amount = 0;  // written again in words at the pitch's width
  bool sample = false;
  std::vector<SplitLine> splitLines;  // listed on a voucher stub
};

// The check's form: its printed date, the payee, address lines, message
// and memo blank padded, the amount with asterisks before it, and its
// words at the screen's width. A check of 0.00 has blanks for its amount
// and words, so that neither is printed.
[[nodiscard]] CheckPrintForm printFormOf(const CheckValues& check, std::span<const SplitLine> splitLines = {});

// The sample check printed to align the forms: "XX/XX/XX", "Payee",
// "XX,XXX.XX", the words of 0.00 and the memo "This a void check".
[[nodiscard]] CheckPrintForm samplePrintForm();

// The amount as a check prints it: a blank and the amount in 10 characters
// with commas (left out when they do not fit), every leading blank made
// "*": 12.34 is "******12.34". 0 gives 12 blanks. REQUIRES: amount >= 0.
[[nodiscard]] std::string printedAmountText(Amount amount);

}  // namespace kestril
