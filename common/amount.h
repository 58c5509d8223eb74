#pragma once
// One transaction's money value and the text an amount edit field holds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestril {

// Signed count of cents: payments negative, deposits positive, 0 = no amount.
using Amount = std::int32_t;

// The largest magnitude a user may enter ($9,999,999.99).
inline constexpr Amount kLargestEnteredAmount = 999'999'999;

// Digits an amount text may hold before the parse fails.
inline constexpr int kAmountTextDigits = 9;

// What a field text holds in place of dollars it has no room for.
inline constexpr char kAmountOverflowMark = '*';

// Reads an amount field text: leading blanks and zeros are skipped, then an
// optional "-" (zeros after it are skipped too), then up to nine digits, the
// last two being the cents. The first non-digit ends the number. A tenth
// significant digit makes the parse fail (nullopt). Text with no digits is 0.
// The magnitude of a success is therefore at most kLargestEnteredAmount.
[[nodiscard]] std::optional<Amount> parse_amount_text(std::string_view text);

// The field text of `value`: its digits without point or comma, at least two
// of them (the cents), "-" in front when negative. When the part before the
// cents (sign and dollars) needs more than width - 2 characters it becomes
// width - 2 kAmountOverflowMark characters.
// REQUIRES: width >= 2.
[[nodiscard]] std::string format_amount_text(Amount value, int width);

// The field text of the magnitude of `value`, as a payment column holds a
// negative amount: format_amount_text of -value, exact for every Amount
// (the lowest one's magnitude, 2^31, is no Amount itself).
// REQUIRES: width >= 2.
[[nodiscard]] std::string format_amount_magnitude_text(Amount value, int width);

}  // namespace kestril
