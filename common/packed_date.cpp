/*
 * Applies the calendar rules to typed dates and to packed ones. Both paths meet in
 * is_valid_calendar_date and differ in how they obtain the full year and test the entered range.
 */
#include "common/packed_date.h"

#include <array>
#include <cassert>

namespace kestril {

namespace {

constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Two-digit years below this one belong to the 2000s.
constexpr int kFirstTwentiethCenturyTwoDigits = 40;

}  // namespace

bool is_leap_year(int full_year) { return full_year % 4 == 0 && (full_year % 100 != 0 || full_year % 400 == 0); }

int days_in_month(int full_year, int month) {
  assert(month >= 1 && month <= 12);
  if (month == 2 && is_leap_year(full_year)) return 29;
  return kDaysInMonth[static_cast<std::size_t>(month - 1)];
}

bool is_valid_calendar_date(int full_year, int month, int day) {
  // The month test must come first: days_in_month asserts on a month outside 1..12 and uses it as
  // an array index.
  return month >= 1 && month <= 12 && day >= 1 && day <= days_in_month(full_year, month);
}

int full_year_of_two_digits(int two_digit_year) {
  assert(two_digit_year >= 0 && two_digit_year <= 99);
  return two_digit_year >= kFirstTwentiethCenturyTwoDigits ? 1900 + two_digit_year : 2000 + two_digit_year;
}

DateCheck check_date(int day, int month, int two_digit_year) {
  if (two_digit_year < 0 || two_digit_year > 99) return DateCheck::NotADate;
  const int full_year = full_year_of_two_digits(two_digit_year);
  // The calendar test precedes the range test, so 30 February 35 is NotADate while 1 January 35,
  // read as 2035, is OutOfRange. No lower bound is needed, as the earliest year here is 1940.
  if (!is_valid_calendar_date(full_year, month, day)) return DateCheck::NotADate;
  if (full_year > kLastPackedYear) return DateCheck::OutOfRange;
  return DateCheck::Valid;
}

bool is_valid_date(int day, int month, int two_digit_year) {
  return check_date(day, month, two_digit_year) == DateCheck::Valid;
}

bool is_valid_packed_date(PackedDate date) {
  return date >= kFirstEnteredDate && date <= kLastEnteredDate &&
         is_valid_calendar_date(full_year_of(date), month_of(date), day_of(date));
}

}  // namespace kestril
