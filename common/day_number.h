#pragma once
// Day arithmetic on packed dates: day numbers and weekdays.
#include <cstdint>
#include <string_view>

#include "common/packed_date.h"

namespace kestril {

// Days since 1 January 1940 (day 0). Every packed year fits: 1 January 1900
// is kFirstDayNumber and 31 December 2027 is kLastDayNumber.
using DayNumber = std::int16_t;

inline constexpr DayNumber kFirstDayNumber = -14609;
inline constexpr DayNumber kLastDayNumber = 32141;

// The day number of `date`. A month outside 1..12 counts as the nearest of
// 1 and 12 and the day is used as stored, so that a damaged date from a file
// still gives a number in the 16-bit range (near the date it resembles).
[[nodiscard]] DayNumber date_to_day_number(PackedDate date);

// The packed date of day `day`; 0 (no date) outside kFirstDayNumber ..
// kLastDayNumber.
[[nodiscard]] PackedDate day_number_to_date(int day);

// 0 = Sunday .. 6 = Saturday; 1 January 1940 is a Monday.
[[nodiscard]] int weekday_of_day_number(int day);
[[nodiscard]] int weekday_of(PackedDate date);

// "Sunday" .. "Saturday" and "Sun" .. "Sat".
// REQUIRES: 0 <= weekday <= 6.
[[nodiscard]] std::string_view weekday_name(int weekday);
[[nodiscard]] std::string_view weekday_abbreviation(int weekday);

// `date` moved by `days`, kept within kFirstEnteredDate .. kLastEnteredDate.
[[nodiscard]] PackedDate step_date(PackedDate date, int days);

}  // namespace kestril
