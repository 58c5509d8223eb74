/*
 * Checks the 16-bit date format and the rules for which dates may be entered. The year since 1900
 * sits above four bits of month and five bits of day, so plain integer comparison orders dates by
 * calendar. Packing takes year, month, day, while the checks take day, month and a two-digit year.
 */
#include "common/packed_date.h"

#include <gtest/gtest.h>

namespace kestril {
namespace {

// 19 July 2005 packs as 105 * 512 + 7 * 32 + 19 = 54003. The year field has seven bits, so 127,
// the year 2027, is the largest it can hold.
TEST(PackedDate, PacksYearMonthAndDayIntoSixteenBits) {
  EXPECT_EQ(make_packed_date(1940, 1, 1), 40 * 512 + 32 + 1);
  EXPECT_EQ(make_packed_date(1988, 1, 5), 88 * 512 + 32 + 5);
  EXPECT_EQ(make_packed_date(2027, 12, 31), 127 * 512 + 12 * 32 + 31);
  EXPECT_EQ(make_packed_date(2027, 12, 31), 0xFF9F);
  const PackedDate date = make_packed_date(2005, 7, 19);
  EXPECT_EQ(year_field_of(date), 105);
  EXPECT_EQ(full_year_of(date), 2005);
  EXPECT_EQ(month_of(date), 7);
  EXPECT_EQ(day_of(date), 19);
}

// The year field runs on from 99 to 100 at the century, so 31 December 1999 (51103) stays below 1
// January 2000 (51233).
TEST(PackedDate, OrdersByCalendarAcrossTheCentury) {
  EXPECT_LT(make_packed_date(1999, 12, 31), make_packed_date(2000, 1, 1));
  EXPECT_LT(make_packed_date(1988, 1, 31), make_packed_date(1988, 2, 1));
  EXPECT_LT(make_packed_date(2026, 12, 31), make_packed_date(2027, 1, 1));
  EXPECT_LT(PackedDate{0}, kFirstEnteredDate);
}

struct LeapCase {
  int year;
  bool leap;
};

TEST(IsLeapYear, CenturiesOnlyWhenDivisibleByFourHundred) {
  const LeapCase cases[] = {{1900, false}, {1940, true}, {1941, false}, {1996, true},
                            {1999, false}, {2000, true}, {2024, true},  {2027, false}};
  for (const auto& c : cases) EXPECT_EQ(is_leap_year(c.year), c.leap) << "year " << c.year;
}

struct DateCase {
  int day;
  int month;
  int two_digit_year;
  DateCheck expected;
};

// The calendar is judged before the range: 30 February 2028 is NotADate, while 29 February 2028 is
// a real day and therefore OutOfRange. Two-digit years outside 0-99 are NotADate as well.
TEST(CheckDate, CalendarAndEnteredRange) {
  const DateCase cases[] = {
      {1, 1, 40, DateCheck::Valid},       {31, 12, 39, DateCheck::OutOfRange}, {31, 12, 99, DateCheck::Valid},
      {1, 1, 0, DateCheck::Valid},        {31, 12, 27, DateCheck::Valid},      {1, 1, 28, DateCheck::OutOfRange},
      {15, 6, 35, DateCheck::OutOfRange}, {29, 2, 88, DateCheck::Valid},       {29, 2, 89, DateCheck::NotADate},
      {29, 2, 40, DateCheck::Valid},      {29, 2, 96, DateCheck::Valid},       {29, 2, 0, DateCheck::Valid},
      {29, 2, 24, DateCheck::Valid},      {29, 2, 27, DateCheck::NotADate},    {29, 2, 28, DateCheck::OutOfRange},
      {30, 2, 28, DateCheck::NotADate},   {31, 1, 88, DateCheck::Valid},       {32, 1, 88, DateCheck::NotADate},
      {30, 4, 88, DateCheck::Valid},      {31, 4, 88, DateCheck::NotADate},    {31, 6, 5, DateCheck::NotADate},
      {31, 7, 5, DateCheck::Valid},       {31, 9, 5, DateCheck::NotADate},     {31, 11, 5, DateCheck::NotADate},
      {0, 1, 88, DateCheck::NotADate},    {1, 0, 88, DateCheck::NotADate},     {1, 13, 88, DateCheck::NotADate},
      {1, 1, 100, DateCheck::NotADate},   {1, 1, -1, DateCheck::NotADate},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check_date(c.day, c.month, c.two_digit_year), c.expected)
        << c.month << "/" << c.day << "/" << c.two_digit_year;
    EXPECT_EQ(is_valid_date(c.day, c.month, c.two_digit_year), c.expected == DateCheck::Valid)
        << c.month << "/" << c.day << "/" << c.two_digit_year;
  }
}

// Years 0 to 39 belong to the 2000s, so 28 to 39 map to a full year that check_date then finds out
// of range.
TEST(FullYearOfTwoDigits, FortyToNinetyNineAreThe1900s) {
  EXPECT_EQ(full_year_of_two_digits(40), 1940);
  EXPECT_EQ(full_year_of_two_digits(99), 1999);
  EXPECT_EQ(full_year_of_two_digits(0), 2000);
  EXPECT_EQ(full_year_of_two_digits(27), 2027);
  EXPECT_EQ(full_year_of_two_digits(39), 2039);
}

// Comparing with the two ends is not enough: 29 February 1999 packs to a number between them and
// still has to be refused.
TEST(IsValidPackedDate, RealDaysOfTheEnteredRangeOnly) {
  EXPECT_TRUE(is_valid_packed_date(kFirstEnteredDate));
  EXPECT_TRUE(is_valid_packed_date(kLastEnteredDate));
  EXPECT_TRUE(is_valid_packed_date(make_packed_date(2000, 2, 29)));
  EXPECT_FALSE(is_valid_packed_date(0));
  EXPECT_FALSE(is_valid_packed_date(make_packed_date(1939, 12, 31)));
  EXPECT_FALSE(is_valid_packed_date(make_packed_date(1900, 3, 1)));
  EXPECT_FALSE(is_valid_packed_date(make_packed_date(1999, 2, 29)));
  EXPECT_FALSE(is_valid_packed_date(make_packed_date(2027, 13, 1)));
  EXPECT_FALSE(is_valid_packed_date(make_packed_date(2027, 12, 0)));
}

}  // namespace
}  // namespace kestril
