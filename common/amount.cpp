/*
 * Reads amount field text into cents and writes cents back as text. Both formatting functions
 * share amount_text, which takes the sign apart from a 64-bit magnitude.
 */
#include "common/amount.h"

#include <cassert>
#include <cstdlib>

#include "common/characters.h"

namespace kestril {

namespace {

std::size_t skip_while(std::string_view text, std::size_t at, std::string_view skipped) {
  while (at < text.size() && skipped.find(text[at]) != std::string_view::npos) ++at;
  return at;
}

// Widening comes before llabs because the lowest 32-bit amount has no positive counterpart in 32
// bits.
std::int64_t magnitude_of(Amount value) { return std::llabs(static_cast<std::int64_t>(value)); }

// The dollars (with the sign in front when `negative`) and the two cent
// digits; dollars and sign too long for width - 2 characters become
// overflow marks.
std::string amount_text(bool negative, std::int64_t magnitude, int width) {
  assert(width >= 2);
  const std::int64_t cents = magnitude % 100;
  const std::int64_t dollars = magnitude / 100;

  std::string leading = negative ? "-" : "";
  if (dollars != 0) leading += std::to_string(dollars);
  const std::size_t room = width > 2 ? static_cast<std::size_t>(width - 2) : 0;
  // For -123456 at width 5, "-1234" exceeds the room of 3, so the text becomes "***56".
  if (leading.size() > room) leading.assign(room, kAmountOverflowMark);

  std::string text = std::move(leading);
  text += static_cast<char>('0' + cents / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

}  // namespace

std::optional<Amount> parse_amount_text(std::string_view text) {
  std::size_t at = skip_while(text, 0, " 0");
  const bool negative = at < text.size() && text[at] == '-';
  // Only zeros are skipped after the sign, so "-0050" reads as -50 while "- 5" stops at the blank
  // and reads as 0.
  if (negative) at = skip_while(text, at + 1, "0");

  Amount magnitude = 0;
  int digits = 0;
  for (; at < text.size() && is_decimal_digit(text[at]); ++at) {
    // Counting before the multiplication keeps the magnitude within nine digits, which an Amount
    // can hold.
    if (++digits > kAmountTextDigits) return std::nullopt;
    magnitude = magnitude * 10 + (text[at] - '0');
  }
  return negative ? -magnitude : magnitude;
}

std::string format_amount_text(Amount value, int width) { return amount_text(value < 0, magnitude_of(value), width); }

std::string format_amount_magnitude_text(Amount value, int width) {
  return amount_text(false, magnitude_of(value), width);
}

}  // namespace kestril
