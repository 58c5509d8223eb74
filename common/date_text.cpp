#include "common/date_text.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "common/characters.h"
#include "common/padding.h"

namespace kestril {

namespace {

// The year as shown in two digits.
int two_digit_year_of(PackedDate date) { return year_field_of(date) % 100; }

template <typename... Values>
std::string printed(const char* format, Values... values) {
  char buffer[16];
  const int length = std::snprintf(buffer, sizeof buffer, format, values...);
  return {buffer, static_cast<std::size_t>(length)};
}

// One two-character pair of a date text; nullopt when it holds a character
// other than blanks and digits in that order.
std::optional<int> pair_value(char first, char second) {
  if (second == ' ') std::swap(first, second);
  if (first != ' ' && !is_decimal_digit(first)) return std::nullopt;
  if (!is_decimal_digit(second) && !(first == ' ' && second == ' ')) return std::nullopt;
  const int tens = is_decimal_digit(first) ? first - '0' : 0;
  const int units = is_decimal_digit(second) ? second - '0' : 0;
  return tens * 10 + units;
}

DateTextResult date_from_pairs(std::string_view text) {
  const auto month = pair_value(text[0], text[1]);
  const auto day = pair_value(text[2], text[3]);
  const auto year = pair_value(text[4], text[5]);
  if (!month || !day || !year) return {};
  const DateCheck check = check_date(*day, *month, *year);
  if (check != DateCheck::Valid) return {0, check};
  return {make_packed_date(full_year_of_two_digits(*year), *month, *day), check};
}

struct YearNumber {
  int value = 0;
  int digits = 0;  // as typed, leading zeros included
};

// The year field's number: digits after leading blanks, up to the first
// other character; nullopt when no digit comes first.
std::optional<YearNumber> leading_number(std::string_view text) {
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string_view::npos || !is_decimal_digit(text[at])) return std::nullopt;
  YearNumber number;
  // Reading stops past four digits: such a year is out of range anyway.
  for (; at < text.size() && is_decimal_digit(text[at]) && number.value < 10000; ++at) {
    number.value = number.value * 10 + (text[at] - '0');
    ++number.digits;
  }
  return number;
}

struct TwoDigitYear {
  int value = 0;
  DateCheck check = DateCheck::NotADate;
};

// The two-digit year the register's year text stands for.
TwoDigitYear register_two_digit_year(std::string_view year, PackedDate today) {
  if (year.find_first_not_of(' ') == std::string_view::npos) {
    return {two_digit_year_of(today), DateCheck::Valid};
  }
  const auto number = leading_number(year);
  if (!number) return {};
  // "0" and "00" are the year 2000; a longer run of zeros is no year.
  if (number->value == 0) return number->digits <= 2 ? TwoDigitYear{0, DateCheck::Valid} : TwoDigitYear{};
  if (number->value < 100) return {number->value, DateCheck::Valid};
  if (number->value < full_year_of(kFirstEnteredDate) || number->value > full_year_of(kLastEnteredDate)) {
    return {0, DateCheck::OutOfRange};
  }
  return {number->value % 100, DateCheck::Valid};
}

}  // namespace

std::string date_to_field_text(PackedDate date) {
  return printed("%2d%2d%2.2d", month_of(date), day_of(date), two_digit_year_of(date));
}

std::string date_to_printed_text(PackedDate date) {
  return printed("%2d/%2d/%2.2d", month_of(date), day_of(date), two_digit_year_of(date));
}

std::string month_day_field_text(PackedDate date) { return printed("%2d%2d", month_of(date), day_of(date)); }

std::string month_day_printed_text(PackedDate date) { return printed("%2d/%2d", month_of(date), day_of(date)); }

std::string full_year_text(PackedDate date) { return printed("%4d", full_year_of(date)); }

DateTextResult read_date_text(std::string_view text, PackedDate today) {
  std::string trimmed(without_trailing_blanks(text));
  if (trimmed.size() == 3) trimmed.insert(2, 1, ' ');
  if (trimmed.size() == 4) trimmed += printed("%2.2d", two_digit_year_of(today));
  if (trimmed.size() != 6) return {};
  return date_from_pairs(trimmed);
}

PackedDate parse_date_text(std::string_view text, PackedDate today) { return read_date_text(text, today).date; }

DateTextResult read_register_date_text(std::string_view month_day, std::string_view year, PackedDate today) {
  const TwoDigitYear two_digits = register_two_digit_year(year, today);
  if (two_digits.check != DateCheck::Valid) return {0, two_digits.check};
  std::string text = blank_padded(month_day, 4);
  text += printed("%2.2d", two_digits.value);
  return date_from_pairs(text);
}

}  // namespace kestril
