/*
 * Formats single values for the writers, independently of locale-style grouping and of any one
 * format's quoting, which is left to the writer.
 */
#include "tools/export/export_text.h"

#include <cstdio>

#include "common/padding.h"
#include "platform/machine/cp437.h"

namespace kestril {

std::string exportedText(std::string_view cp437Field) { return cp437::toUtf8(without_surrounding_blanks(cp437Field)); }

std::string decimalAmount(WideAmount amount) {
  const std::int64_t cents = amount.cents();
  // Negated as unsigned, since the most negative 64-bit value has no positive counterpart.
  const std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  char text[32];
  // The sign is printed apart from the number: for -5 cents the whole part is 0, which could not
  // carry it, and the result is "-0.05".
  std::snprintf(text, sizeof text, "%s%llu.%02llu", cents < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude / 100), static_cast<unsigned long long>(magnitude % 100));
  return text;
}

std::string isoDate(PackedDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", full_year_of(date), month_of(date), day_of(date));
  return text;
}

}  // namespace kestril
