/*
 * Checks how a range of dates is cut into the periods of a report. next_period_start gives the
 * first boundary after a date, or 0 when that would lie past the last date there is.
 * report_periods is expected to give periods that include both their ends: the first starts at the
 * range's own start, later ones at boundaries, and the last stops at the range's end. Tables of
 * cases cover single steps and whole ranges, and a sixty-year weekly range checks that the periods
 * join.
 */
#include "reports/report_periods.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "common/date_text.h"
#include "common/day_number.h"

namespace kestril {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in kestril itself and not
// in the unnamed namespace below. The full year is added so that dates a century apart can be told
// apart in a failure message.
void PrintTo(const ReportPeriod& period, std::ostream* out) {
  *out << date_to_printed_text(period.start) << " " << full_year_of(period.start) << " - "
       << date_to_printed_text(period.end) << " " << full_year_of(period.end);
}

namespace {

constexpr PackedDate d(int year, int month, int day) { return make_packed_date(year, month, day); }

// An expected value of 0 means that no further period can start.
struct NextCase {
  SubtotalBy by;
  PackedDate date;
  PackedDate expected;
};

TEST(NextPeriodStart, EachBoundaryRule) {
  using enum SubtotalBy;
  // Matters to None, Payee and Category, which have no boundaries of their own: their next start
  // is the day after this one, July 1, 2000.
  const PackedDate through = d(2000, 6, 30);
  // The answer is later than the date even when the date is itself a boundary: Sunday, March 6
  // gives March 13. For two weeks it is 14 days after the Sunday on or before the date, so
  // Wednesday, March 2 counts from February 28 to March 13, and Saturday, March 12 counts from
  // March 6 to March 20. Half months start on the 1st and the 16th, quarters in January, April,
  // July and October.
  const NextCase cases[] = {
      // 2 March 1988 is a Wednesday, 6 March a Sunday, 5 March a Saturday.
      {Week, d(1988, 3, 2), d(1988, 3, 6)},        {Week, d(1988, 3, 5), d(1988, 3, 6)},
      {Week, d(1988, 3, 6), d(1988, 3, 13)},       {Week, d(1988, 2, 28), d(1988, 3, 6)},  // across 29 February
      {Week, d(1999, 12, 29), d(2000, 1, 2)},      {TwoWeeks, d(1988, 3, 2), d(1988, 3, 13)},
      {TwoWeeks, d(1988, 3, 6), d(1988, 3, 20)},   {TwoWeeks, d(1988, 3, 12), d(1988, 3, 20)},
      {HalfMonth, d(1988, 1, 1), d(1988, 1, 16)},  {HalfMonth, d(1988, 1, 15), d(1988, 1, 16)},
      {HalfMonth, d(1988, 1, 16), d(1988, 2, 1)},  {HalfMonth, d(1988, 2, 29), d(1988, 3, 1)},
      {HalfMonth, d(1999, 12, 20), d(2000, 1, 1)}, {Month, d(1988, 1, 31), d(1988, 2, 1)},
      {Month, d(1988, 2, 1), d(1988, 3, 1)},       {Month, d(1999, 12, 1), d(2000, 1, 1)},
      {Quarter, d(1988, 1, 1), d(1988, 4, 1)},     {Quarter, d(1988, 3, 31), d(1988, 4, 1)},
      {Quarter, d(1988, 4, 1), d(1988, 7, 1)},     {Quarter, d(1988, 9, 30), d(1988, 10, 1)},
      {Quarter, d(1988, 10, 1), d(1989, 1, 1)},    {Quarter, d(1988, 12, 31), d(1989, 1, 1)},
      {Year, d(1988, 1, 1), d(1989, 1, 1)},        {Year, d(1988, 12, 31), d(1989, 1, 1)},
      {None, d(1988, 3, 2), d(2000, 7, 1)},        {Payee, d(1988, 3, 2), d(2000, 7, 1)},
      {Category, d(1988, 3, 2), d(2000, 7, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(next_period_start(c.by, c.date, through), c.expected)
        << "subtotal " << static_cast<int>(c.by) << " from " << date_to_printed_text(c.date) << " "
        << full_year_of(c.date);
  }
}

// No period can start after 12/31/2027.
TEST(NextPeriodStart, NoneAfterTheLastDate) {
  using enum SubtotalBy;
  const PackedDate last = d(2027, 12, 31);
  // Where a subtotal has two rows, one date still has a following start and the other has none.
  // For two weeks, December 18 counts from Sunday the 12th to the 26th, while the 19th would lead
  // to January 2, 2028. None gives 0 as well, because the day after `through` is already out of
  // range.
  const NextCase cases[] = {
      {Week, d(2027, 12, 26), 0},  // a Sunday: the next one is in 2028
      {Week, d(2027, 12, 25), d(2027, 12, 26)},
      {TwoWeeks, d(2027, 12, 19), 0},
      {TwoWeeks, d(2027, 12, 18), d(2027, 12, 26)},
      {HalfMonth, d(2027, 12, 15), d(2027, 12, 16)},
      {HalfMonth, d(2027, 12, 16), 0},
      {Month, d(2027, 11, 30), d(2027, 12, 1)},
      {Month, d(2027, 12, 1), 0},
      {Quarter, d(2027, 10, 1), 0},
      {Year, d(2027, 1, 1), 0},
      {None, d(2027, 1, 1), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(next_period_start(c.by, c.date, last), c.expected)
        << "subtotal " << static_cast<int>(c.by) << " from " << date_to_printed_text(c.date);
  }
}

// Both from and through belong to the range. The expected list is empty when from is later than
// through; equal dates give one period of one day.
struct PeriodsCase {
  SubtotalBy by;
  PackedDate from;
  PackedDate through;
  std::vector<ReportPeriod> expected;
};

TEST(ReportPeriods, RangesCutAtTheBoundaries) {
  using enum SubtotalBy;
  // Boundaries cut the range but never widen it. March 2 to 20, 1988 by week gives a short first
  // period from Wednesday to Saturday, two whole weeks, and Sunday the 20th alone. The half-month
  // rows for 1900 and 2000 hold the leap year rule: February ends on the 28th in 1900 and on the
  // 29th in 2000.
  const PeriodsCase cases[] = {
      {Week,
       d(1988, 3, 2),
       d(1988, 3, 20),
       {{d(1988, 3, 2), d(1988, 3, 5)},
        {d(1988, 3, 6), d(1988, 3, 12)},
        {d(1988, 3, 13), d(1988, 3, 19)},
        {d(1988, 3, 20), d(1988, 3, 20)}}},
      {Week, d(1988, 3, 6), d(1988, 3, 12), {{d(1988, 3, 6), d(1988, 3, 12)}}},
      // Two-week periods run from Sundays; the first one ends on the
      // Saturday after next.
      {TwoWeeks,
       d(1988, 3, 2),
       d(1988, 4, 10),
       {{d(1988, 3, 2), d(1988, 3, 12)},
        {d(1988, 3, 13), d(1988, 3, 26)},
        {d(1988, 3, 27), d(1988, 4, 9)},
        {d(1988, 4, 10), d(1988, 4, 10)}}},
      {TwoWeeks, d(1988, 3, 6), d(1988, 4, 1), {{d(1988, 3, 6), d(1988, 3, 19)}, {d(1988, 3, 20), d(1988, 4, 1)}}},
      {HalfMonth,
       d(1988, 1, 20),
       d(1988, 2, 29),
       {{d(1988, 1, 20), d(1988, 1, 31)}, {d(1988, 2, 1), d(1988, 2, 15)}, {d(1988, 2, 16), d(1988, 2, 29)}}},
      {HalfMonth, d(1988, 1, 10), d(1988, 1, 20), {{d(1988, 1, 10), d(1988, 1, 15)}, {d(1988, 1, 16), d(1988, 1, 20)}}},
      {HalfMonth,
       d(1900, 2, 10),
       d(1900, 3, 20),
       {{d(1900, 2, 10), d(1900, 2, 15)},
        {d(1900, 2, 16), d(1900, 2, 28)},
        {d(1900, 3, 1), d(1900, 3, 15)},
        {d(1900, 3, 16), d(1900, 3, 20)}}},
      {HalfMonth, d(2000, 2, 16), d(2000, 3, 1), {{d(2000, 2, 16), d(2000, 2, 29)}, {d(2000, 3, 1), d(2000, 3, 1)}}},
      {Month,
       d(1988, 1, 31),
       d(1988, 3, 1),
       {{d(1988, 1, 31), d(1988, 1, 31)}, {d(1988, 2, 1), d(1988, 2, 29)}, {d(1988, 3, 1), d(1988, 3, 1)}}},
      {Month,
       d(1999, 12, 15),
       d(2000, 2, 10),
       {{d(1999, 12, 15), d(1999, 12, 31)}, {d(2000, 1, 1), d(2000, 1, 31)}, {d(2000, 2, 1), d(2000, 2, 10)}}},
      {Quarter, d(1988, 11, 15), d(1989, 3, 31), {{d(1988, 11, 15), d(1988, 12, 31)}, {d(1989, 1, 1), d(1989, 3, 31)}}},
      {Year,
       d(1998, 6, 1),
       d(2000, 2, 1),
       {{d(1998, 6, 1), d(1998, 12, 31)}, {d(1999, 1, 1), d(1999, 12, 31)}, {d(2000, 1, 1), d(2000, 2, 1)}}},
      {None, d(1988, 1, 1), d(1999, 12, 31), {{d(1988, 1, 1), d(1999, 12, 31)}}},
      {Payee, d(1988, 1, 1), d(1988, 6, 30), {{d(1988, 1, 1), d(1988, 6, 30)}}},
      {Month, d(1988, 5, 5), d(1988, 5, 5), {{d(1988, 5, 5), d(1988, 5, 5)}}},
      {Month, d(1988, 5, 6), d(1988, 5, 5), {}},
      // The end of the dates there are.
      {Week,
       d(2027, 12, 20),
       d(2027, 12, 31),
       {{d(2027, 12, 20), d(2027, 12, 25)}, {d(2027, 12, 26), d(2027, 12, 31)}}},
      {Year, d(2026, 7, 1), d(2027, 12, 31), {{d(2026, 7, 1), d(2026, 12, 31)}, {d(2027, 1, 1), d(2027, 12, 31)}}},
      {None, d(2027, 1, 1), d(2027, 12, 31), {{d(2027, 1, 1), d(2027, 12, 31)}}},
  };
  for (const auto& c : cases) {
    // Comparing whole vectors checks the number of periods, their order and both ends of each at
    // once.
    EXPECT_EQ(report_periods(c.by, c.from, c.through), c.expected)
        << "subtotal " << static_cast<int>(c.by) << " from " << date_to_printed_text(c.from) << " "
        << full_year_of(c.from);
  }
}

// Every period of a long weekly range is a Sunday-to-Saturday week, and the
// periods join without a gap.
TEST(ReportPeriods, WeeksOfTheWholeLastCentury) {
  // January 3, 1940 is a Wednesday and December 31, 1999 a Friday, so the first and the last
  // period are both cut short. With the 3,129 whole weeks between them that makes 3,131 periods.
  const auto periods = report_periods(SubtotalBy::Week, d(1940, 1, 3), d(1999, 12, 31));
  // An assertion and not an expectation: front() and back() below must not be called on an empty
  // vector.
  ASSERT_GT(periods.size(), 3000u);
  // Leaves out the first and the last period, which are not whole weeks.
  for (std::size_t i = 1; i + 1 < periods.size(); ++i) {
    EXPECT_EQ(weekday_of(periods[i].start), 0) << i;
    EXPECT_EQ(weekday_of(periods[i].end), 6) << i;
    // Day numbers rise by one from each day to the next, so the same sum holds across the ends of
    // months and years.
    EXPECT_EQ(date_to_day_number(periods[i].start), date_to_day_number(periods[i - 1].end) + 1) << i;
  }
  EXPECT_EQ(periods.front().start, d(1940, 1, 3));
  EXPECT_EQ(periods.back().end, d(1999, 12, 31));
}

}  // namespace
}  // namespace kestril
