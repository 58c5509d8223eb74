/*
 * Converts check form numbers between field text and integers and counts them round a cycle of
 * 100,000.
 */
#include "checks/check_numbers.h"

#include <cstdio>

#include "common/characters.h"
#include "common/padding.h"

namespace kestril {

std::string checkNumberText(std::int32_t number) {
  char text[16];
  std::snprintf(text, sizeof text, "%-5ld", static_cast<long>(number));
  return text;
}

std::optional<std::int32_t> readCheckNumberField(std::string_view text) {
  const std::string_view digits = without_surrounding_blanks(text);
  // Nine digits at most keep the number within 32 bits: 999,999,999 still fits.
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  std::int32_t number = 0;
  for (const char c : digits) {
    if (!is_decimal_digit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::int32_t steppedFormNumber(std::string_view text, int step, std::int32_t fallback) {
  const std::optional<std::int32_t> number = readCheckNumberField(text);
  if (!number) return fallback;
  // 99,998 stepped up and 1 stepped down both give the fallback, while 99,999 stepped down gives
  // 99,998.
  const std::int32_t stepped = *number + step;
  return stepped > kHighestSteppedNumber || stepped < 1 ? fallback : stepped;
}

std::int32_t nextFormNumber(std::int32_t number) { return (number + 1) % kCheckNumberCycle; }

std::int32_t PrintedChecks::numberOf(std::size_t k) const {
  // Added in 64 bits so the sum cannot overflow before the wrap: 99,998 with k = 3 gives 1.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(first) + static_cast<std::int64_t>(k)) %
                                   kCheckNumberCycle);
}

std::optional<std::size_t> checksPrintedCorrectly(std::string_view answer, const PrintedChecks& run) {
  if (without_surrounding_blanks(answer).empty()) return run.count;
  const std::optional<std::int32_t> number = readCheckNumberField(answer);
  if (!number) return std::nullopt;
  // Searching by numberOf also covers a run that wraps: for 99,999, 0, 1 the answer 0 gives 1.
  for (std::size_t k = 0; k < run.count; ++k)
    if (run.numberOf(k) == *number) return k;
  return std::nullopt;
}

}  // namespace kestril
