/*
 * Finds the period a date falls in, and the fraction that turns a monthly budget into the budget
 * of one period or, without subtotals, of the whole date range.
 */
#include "reports/period_sums.h"

#include <algorithm>

#include "common/day_number.h"

namespace kestril {

std::vector<ReportPeriod> summed_periods(SubtotalBy by, PackedDate from, PackedDate through) {
  if (by == SubtotalBy::None || by > SubtotalBy::Year) return {};
  return report_periods(by, from, through);
}

std::size_t period_index(std::span<const ReportPeriod> periods, PackedDate date) {
  // The first period starting after `date` is one past the wanted one: with starts 1/1, 2/1 and
  // 3/1, 2/15 gives 2 - 1 = 1. The starts must ascend.
  const auto after = std::upper_bound(periods.begin(), periods.end(), date,
                                      [](PackedDate d, const ReportPeriod& period) { return d < period.start; });
  return static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - periods.begin() - 1, 0));
}

BudgetScale budget_scale(SubtotalBy by, PackedDate from, PackedDate through) {
  switch (by) {
    // Twelve months are taken as 52 weeks, and 12/52 is 3/13.
    case SubtotalBy::Week: return {3, 13};
    case SubtotalBy::TwoWeeks: return {6, 13};
    case SubtotalBy::HalfMonth: return {1, 2};
    case SubtotalBy::Month: return {1, 1};
    case SubtotalBy::Quarter: return {3, 1};
    case SubtotalBy::Year: return {12, 1};
    case SubtotalBy::None:
    case SubtotalBy::Payee:
    case SubtotalBy::Category: break;
  }
  const int from_day = date_to_day_number(from);
  const int through_day = date_to_day_number(through);
  // The day after 12/31/2027 packs to nothing; it is January 1, 2028 all the same.
  const PackedDate after = day_number_to_date(through_day + 1);
  const int after_year = after ? full_year_of(after) : kLastPackedYear + 1;
  const int after_month = after ? month_of(after) : 1;
  const int after_day = after ? day_of(after) : 1;
  // 1/15 through 3/14 is followed by 3/15, so it counts as 2 whole months; 1/1 through 1/10 gives
  // 12 x 10 / 365.
  if (after_day == day_of(from)) return {12 * (after_year - full_year_of(from)) + (after_month - month_of(from)), 1};
  return {12 * static_cast<std::int64_t>(through_day - from_day + 1), 365};
}

std::int64_t scaled_budget(Amount monthly, BudgetScale scale) {
  // Dividing first would lose more: 100 x 3 / 13 is 23, but 100 / 13 x 3 is 21.
  return static_cast<std::int64_t>(monthly) * scale.m / scale.d;
}

}  // namespace kestril
