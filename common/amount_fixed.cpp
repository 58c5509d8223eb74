#include "common/amount_fixed.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace kestril {

namespace {

// Digits of the dollars, "," between groups of three when asked.
std::string dollar_digits(std::int64_t dollars, bool with_commas) {
  std::string reversed;
  for (int written = 0; dollars != 0; ++written, dollars /= 10) {
    if (with_commas && written != 0 && written % 3 == 0) reversed += ',';
    reversed += static_cast<char>('0' + dollars % 10);
  }
  return {reversed.rbegin(), reversed.rend()};
}

std::string natural_text(WideAmount value, bool with_commas) {
  // The 48-bit range leaves room in 64 bits for the magnitude.
  const std::int64_t magnitude = std::llabs(value.cents());
  std::string text = value.cents() < 0 ? "-" : "";
  text += dollar_digits(magnitude / 100, with_commas);
  text += '.';
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

// |length| "*" with "." third from the end and the sign in front.
std::string overflow_text(bool negative, std::size_t length) {
  std::string text(length, '*');
  if (length >= 3) text[length - 3] = '.';
  if (negative && length >= 4) text[0] = '-';
  return text;
}

}  // namespace

std::string format_amount_fixed(WideAmount value, int width) {
  std::string text = natural_text(value, true);
  if (width == 0) return text;

  const std::size_t length = static_cast<std::size_t>(std::abs(width));
  if (text.size() > length) text = natural_text(value, false);
  if (text.size() > length) text = overflow_text(value.cents() < 0, length);

  const std::size_t fill = length - text.size();
  if (width > 0) return std::string(fill, ' ') + text;
  return text + std::string(fill, ' ');
}

AmountFixedParts split_amount_fixed(WideAmount value, int dollar_width) {
  assert(dollar_width >= 1);
  const int width = std::max(dollar_width, 1) + 3;
  const std::string text = format_amount_fixed(value, width);
  return {text.substr(0, text.size() - 3), text.substr(text.size() - 2)};
}

}  // namespace kestril
