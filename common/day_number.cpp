/*
 * Converts packed dates to day numbers and back, and builds weekdays and date steps on those
 * numbers. The way forward adds up whole years, leap days, months and days from the base year. The
 * way back treats the first four years as common ones and divides the rest into four-year cycles.
 */
#include "common/day_number.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace kestril {

namespace {

constexpr int kDaysInYear = 365;
constexpr int kDaysInFourYears = 4 * kDaysInYear + 1;

// Days before each month in a common year.
constexpr std::array<int, 12> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// 1 January 1904 starts the run of four-year cycles that begin with a leap
// year; it lasts past the packed range (2100 would break it). 1900-1903
// stand before it as four common years.
constexpr int kFirstCycleYear = 1904;
constexpr int kFirstCycleDay = kFirstDayNumber + 4 * kDaysInYear;

// Leap years from 1900 up to, not including, `full_year`.
// REQUIRES: kBaseYear <= full_year <= 2100.
int leap_years_before(int full_year) { return full_year == kBaseYear ? 0 : (full_year - kBaseYear - 1) / 4; }

// day_of_year counts from 0. The search runs from December down to the first month that starts on
// or before the day, and January is left when none does. Day 60 is 1 March in a leap year (59 + 1)
// and 2 March in a common one.
PackedDate date_of_day_in_year(int full_year, int day_of_year) {
  int month = 12;
  while (month > 1) {
    const bool leap_day_before = month > 2 && is_leap_year(full_year);
    if (day_of_year >= kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + leap_day_before) {
      day_of_year -= kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + leap_day_before;
      break;
    }
    --month;
  }
  return make_packed_date(full_year, month, day_of_year + 1);
}

constexpr std::array<std::string_view, 7> kWeekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};

}  // namespace

DayNumber date_to_day_number(PackedDate date) {
  const int full_year = full_year_of(date);
  // A packed month can lie outside 1 to 12, and the clamp keeps the table index in bounds: month 0
  // counts as January, 13 and above as December.
  const int month = std::clamp(month_of(date), 1, 12);
  const int years = full_year - kBaseYear;
  const bool leap_day_before = month > 2 && is_leap_year(full_year);
  // For 1 March 1904 this is 4 * 365 + 0 + 59 + 1 + 1 - 1 = 1520. The year's own leap day comes
  // from leap_day_before, not from leap_years_before.
  const int days_since_base = years * kDaysInYear + leap_years_before(full_year) +
                              kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + leap_day_before + day_of(date) -
                              1;
  return static_cast<DayNumber>(days_since_base + kFirstDayNumber);
}

PackedDate day_number_to_date(int day) {
  if (day < kFirstDayNumber || day > kLastDayNumber) return 0;
  if (day < kFirstCycleDay) {
    const int since_base = day - kFirstDayNumber;
    return date_of_day_in_year(kBaseYear + since_base / kDaysInYear, since_base % kDaysInYear);
  }

  const int since_cycles = day - kFirstCycleDay;
  int full_year = kFirstCycleYear + 4 * (since_cycles / kDaysInFourYears);
  int day_of_year = since_cycles % kDaysInFourYears;
  // The leap year opens the cycle and owns days 0 to 365, so only larger values belong to the
  // three common years. Day 366 becomes day 0 of the second year, and day 731 day 0 of the third.
  if (day_of_year > kDaysInYear) {
    full_year += 1 + (day_of_year - kDaysInYear - 1) / kDaysInYear;
    day_of_year = (day_of_year - kDaysInYear - 1) % kDaysInYear;
  }
  return date_of_day_in_year(full_year, day_of_year);
}

// The result runs from 0 for Sunday to 6. The second remainder keeps it there for negative days:
// -3 gives -2, then 5, a Friday.
int weekday_of_day_number(int day) { return ((day + 1) % 7 + 7) % 7; }

int weekday_of(PackedDate date) { return weekday_of_day_number(date_to_day_number(date)); }

std::string_view weekday_name(int weekday) {
  assert(weekday >= 0 && weekday <= 6);
  return kWeekdayNames[static_cast<std::size_t>(weekday)];
}

std::string_view weekday_abbreviation(int weekday) { return weekday_name(weekday).substr(0, 3); }

PackedDate step_date(PackedDate date, int days) {
  const int first = date_to_day_number(kFirstEnteredDate);
  const int last = date_to_day_number(kLastEnteredDate);
  // The clamp stops a step at the first or last date that may be entered. A date already outside
  // that range is pulled to its nearer end even when days is 0.
  return day_number_to_date(std::clamp(date_to_day_number(date) + days, first, last));
}

}  // namespace kestril
