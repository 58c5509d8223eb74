/*
 * Cuts a date range into subtotal periods by stepping from one period's first day to the next and
 * ending each period the day before. Week steps add days to a day number, while the longer ones
 * add months to a running month count. A date of 0 means the calendar has run out, and both
 * callers of next_period_start test for it.
 */
#include "reports/report_periods.h"

#include <algorithm>

#include "common/day_number.h"

namespace kestril {

namespace {

constexpr int kMonthsInYear = 12;
constexpr int kMonthsInQuarter = 3;
constexpr int kFirstDayOfSecondHalf = 16;

// Day `day` of the month `months` after the month of `date`; 0 past 2027.
PackedDate day_of_month_after(PackedDate date, int months, int day) {
  // January counts as 0, so the division carries the year: November 2024 plus 2 is 24298 + 2 =
  // 24300, which is year 2025, remainder 0, January.
  const int month_count = full_year_of(date) * kMonthsInYear + month_of(date) - 1 + months;
  const int year = month_count / kMonthsInYear;
  if (year > kLastPackedYear) return 0;
  return make_packed_date(year, month_count % kMonthsInYear + 1, day);
}

PackedDate days_after(PackedDate date, int days) { return day_number_to_date(date_to_day_number(date) + days); }

}  // namespace

PackedDate next_period_start(SubtotalBy by, PackedDate date, PackedDate through) {
  switch (by) {
    case SubtotalBy::Week: return days_after(date, 7 - weekday_of(date));
    case SubtotalBy::TwoWeeks: return days_after(date, 14 - weekday_of(date));
    case SubtotalBy::HalfMonth:
      return day_of(date) < kFirstDayOfSecondHalf ? day_of_month_after(date, 0, kFirstDayOfSecondHalf)
                                                  : day_of_month_after(date, 1, 1);
    case SubtotalBy::Month: return day_of_month_after(date, 1, 1);
    case SubtotalBy::Quarter:
      // May is one month into its quarter, (5 - 1) % 3 = 1, so it moves 3 - 1 = 2 months on to
      // July 1.
      return day_of_month_after(date, kMonthsInQuarter - (month_of(date) - 1) % kMonthsInQuarter, 1);
    case SubtotalBy::Year: return day_of_month_after(date, kMonthsInYear - month_of(date) + 1, 1);
    case SubtotalBy::None:
    case SubtotalBy::Payee:
    case SubtotalBy::Category: break;
  }
  return days_after(through, 1);
}

PackedDate period_end(SubtotalBy by, PackedDate start, PackedDate through) {
  const PackedDate next = next_period_start(by, start, through);
  // Without the test for 0, a period reaching past the last date would end before day 0 instead of
  // on `through`.
  return next == 0 || next > through ? through : days_after(next, -1);
}

std::vector<ReportPeriod> report_periods(SubtotalBy by, PackedDate from, PackedDate through) {
  std::vector<ReportPeriod> periods;
  for (PackedDate start = from; start != 0 && start <= through; start = next_period_start(by, start, through)) {
    periods.push_back({start, period_end(by, start, through)});
  }
  return periods;
}

}  // namespace kestril
