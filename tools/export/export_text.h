#pragma once
// The values of a transaction as the exported formats write them: texts in
// UTF-8, amounts as plain decimal numbers, dates in ISO 8601.
#include <string>
#include <string_view>

#include "common/packed_date.h"
#include "common/wide_amount.h"

namespace kestril {

// A blank-padded code page 437 field without its surrounding blanks, in
// UTF-8. Every byte becomes the character it shows on screen, so no
// control character (line end, tab, NUL) reaches the output.
[[nodiscard]] std::string exportedText(std::string_view cp437Field);

// "-1234.56": a sign for negative amounts only, no thousands separators,
// always two decimals.
[[nodiscard]] std::string decimalAmount(WideAmount amount);

// "2026-12-31". REQUIRES: a real calendar day.
[[nodiscard]] std::string isoDate(PackedDate date);

}  // namespace kestril
