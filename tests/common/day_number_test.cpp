/*
 * Checks the conversions between packed dates and day numbers counted from 1 January 1940, along
 * with weekdays and stepping by days. The exhaustive test takes std::chrono as its reference and
 * compares both directions for each day from 1900 to 2027. The remaining tests cover what that
 * walk cannot reach: the range ends, numbers without a date, damaged dates and clamped steps.
 */
#include "common/day_number.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kestril {
namespace {

namespace chr = std::chrono;

// chrono's month and day convert explicitly to unsigned only, hence the double cast to int.
PackedDate packed(const chr::year_month_day& ymd) {
  return make_packed_date(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                          static_cast<int>(static_cast<unsigned>(ymd.day())));
}

// Every day of the packed range against the standard calendar: day numbers
// both ways and weekdays. 1900-1939 are not entered, but files may hold them.
TEST(DayNumber, MatchesTheStandardCalendarForEveryPackedDay) {
  const chr::sys_days epoch = chr::sys_days{chr::year{1940} / chr::January / 1};
  const chr::sys_days first = chr::sys_days{chr::year{1900} / chr::January / 1};
  const chr::sys_days last = chr::sys_days{chr::year{2027} / chr::December / 31};
  int failures = 0;
  // Stops after ten mismatches, so that one systematic error does not print a message for each of
  // the 46751 days.
  for (chr::sys_days day = first; day <= last && failures < 10; day += chr::days{1}) {
    const chr::year_month_day ymd{day};
    const PackedDate date = packed(ymd);
    const int expected = static_cast<int>((day - epoch).count());
    // c_encoding counts from Sunday as 0, the numbering that weekday_of and weekday_name share.
    const int weekday = static_cast<int>(chr::weekday{day}.c_encoding());
    const bool ok = date_to_day_number(date) == expected && day_number_to_date(expected) == date &&
                    weekday_of(date) == weekday && weekday_of_day_number(expected) == weekday;
    if (!ok) {
      ++failures;
      ADD_FAILURE() << "date " << full_year_of(date) << "-" << month_of(date) << "-" << day_of(date) << ": day number "
                    << date_to_day_number(date) << " (expected " << expected << "), back "
                    << day_number_to_date(expected) << " (expected " << date << "), weekday " << weekday_of(date)
                    << " (expected " << weekday << ")";
    }
  }
}

// 1 January 1900 lies 14609 days before the epoch and 31 December 2027 lies 32141 days after it,
// so both ends fit a signed 16-bit number.
TEST(DayNumber, RangeEndsFitSixteenBits) {
  EXPECT_EQ(date_to_day_number(make_packed_date(1940, 1, 1)), 0);
  EXPECT_EQ(date_to_day_number(make_packed_date(1900, 1, 1)), kFirstDayNumber);
  EXPECT_EQ(date_to_day_number(make_packed_date(2027, 12, 31)), kLastDayNumber);
  EXPECT_EQ(weekday_of(make_packed_date(1940, 1, 1)), 1);  // a Monday
}

// The packed value 0 stands for "no date" here; 40000 also exceeds a signed 16-bit number.
TEST(DayNumberToDate, GivesNoDateOutsideThePackedRange) {
  EXPECT_EQ(day_number_to_date(kFirstDayNumber - 1), 0);
  EXPECT_EQ(day_number_to_date(kLastDayNumber + 1), 0);
  EXPECT_EQ(day_number_to_date(40000), 0);
}

// Month 0 counts as January, and day 0 is the day before the first of its month: 0 March 1988
// gives 29 February, as 1988 is a leap year.
TEST(DateToDayNumber, DamagedDatesStayNearTheDateTheyResemble) {
  EXPECT_EQ(date_to_day_number(make_packed_date(1988, 0, 5)), date_to_day_number(make_packed_date(1988, 1, 5)));
  EXPECT_EQ(date_to_day_number(make_packed_date(2027, 15, 31)), kLastDayNumber);
  EXPECT_EQ(date_to_day_number(make_packed_date(1988, 3, 0)), date_to_day_number(make_packed_date(1988, 2, 29)));
  EXPECT_EQ(date_to_day_number(0), kFirstDayNumber - 1);  // "0/0/1900"
}

TEST(Weekday, NamesAndAbbreviations) {
  EXPECT_EQ(weekday_name(0), "Sunday");
  EXPECT_EQ(weekday_name(3), "Wednesday");
  EXPECT_EQ(weekday_name(6), "Saturday");
  EXPECT_EQ(weekday_abbreviation(0), "Sun");
  EXPECT_EQ(weekday_abbreviation(4), "Thu");
  EXPECT_EQ(weekday_abbreviation(6), "Sat");
}

struct StepCase {
  PackedDate date;
  int days;
  PackedDate expected;
};

// Results are clamped to 1940-2027. 1 January 1941 is day 366, so 1000 days back would be day -634
// and becomes day 0. A date from 1920 ends at the first entered day even when stepped forward.
TEST(StepDate, MovesByDaysWithinTheEnteredRange) {
  const StepCase cases[] = {
      {make_packed_date(1988, 2, 28), 1, make_packed_date(1988, 2, 29)},
      {make_packed_date(1999, 12, 31), 1, make_packed_date(2000, 1, 1)},
      {make_packed_date(2000, 3, 1), -1, make_packed_date(2000, 2, 29)},
      {make_packed_date(2027, 12, 31), 1, make_packed_date(2027, 12, 31)},
      {make_packed_date(1940, 1, 1), -1, make_packed_date(1940, 1, 1)},
      {make_packed_date(2027, 12, 30), 100, make_packed_date(2027, 12, 31)},
      {make_packed_date(1941, 1, 1), -1000, make_packed_date(1940, 1, 1)},
      {make_packed_date(1920, 5, 5), 1, make_packed_date(1940, 1, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(step_date(c.date, c.days), c.expected) << "date " << c.date << " days " << c.days;
  }
}

}  // namespace
}  // namespace kestril
