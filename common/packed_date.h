#pragma once
// The 16-bit calendar date of every record and field, and the calendar
// rules that decide which dates are valid.
#include <cstdint>
#include <string_view>

namespace kestril {

// Bits 15-9 year - 1900 (0-127, so 1900-2027), bits 8-5 month, bits 4-0 day.
// Packed dates order by calendar date as unsigned numbers; 0 = no date.
using PackedDate = std::uint16_t;

inline constexpr int kBaseYear = 1900;
inline constexpr int kLastPackedYear = 2027;

// REQUIRES: kBaseYear <= full_year <= kLastPackedYear, month <= 15, day <= 31.
[[nodiscard]] constexpr PackedDate make_packed_date(int full_year, int month, int day) {
  return static_cast<PackedDate>((full_year - kBaseYear) << 9 | month << 5 | day);
}

[[nodiscard]] constexpr int year_field_of(PackedDate date) { return date >> 9; }
[[nodiscard]] constexpr int full_year_of(PackedDate date) { return kBaseYear + (date >> 9); }
[[nodiscard]] constexpr int month_of(PackedDate date) { return (date >> 5) & 0x0F; }
[[nodiscard]] constexpr int day_of(PackedDate date) { return date & 0x1F; }

// The dates a user may enter, and the bounds the plus and minus keys stop at.
inline constexpr PackedDate kFirstEnteredDate = make_packed_date(1940, 1, 1);
inline constexpr PackedDate kLastEnteredDate = make_packed_date(2027, 12, 31);

// Shown when a date is a real day but lies outside the entered range.
inline constexpr std::string_view kDateRangeMessage = "Dates must lie between 1/1/1940 and 12/31/2027.";

// Leap years: divisible by 4, except centuries not divisible by 400.
[[nodiscard]] bool is_leap_year(int full_year);

// REQUIRES: 1 <= month <= 12.
[[nodiscard]] int days_in_month(int full_year, int month);

// True when month and day name a real day of that year (any year).
[[nodiscard]] bool is_valid_calendar_date(int full_year, int month, int day);

// The outcome of checking a typed date.
enum class DateCheck : std::uint8_t {
  Valid,
  NotADate,    // no such day, or not a number
  OutOfRange,  // a real day, but outside kFirstEnteredDate .. kLastEnteredDate
};

// The full year a typed two-digit year stands for: 40-99 are 1940-1999,
// 0-39 are 2000-2039 (of which 2028-2039 lie beyond the entered range).
// REQUIRES: 0 <= two_digit_year <= 99.
[[nodiscard]] int full_year_of_two_digits(int two_digit_year);

// Checks a typed day, month and two-digit year against the calendar and the
// entered range. A year outside 0..99 is NotADate.
[[nodiscard]] DateCheck check_date(int day, int month, int two_digit_year);

// check_date(...) == DateCheck::Valid.
[[nodiscard]] bool is_valid_date(int day, int month, int two_digit_year);

// True when `date` is a real day from kFirstEnteredDate to kLastEnteredDate.
[[nodiscard]] bool is_valid_packed_date(PackedDate date);

}  // namespace kestril
