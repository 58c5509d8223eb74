// The periods of the @Category and budget reports and the budget of one
// period.
#include "reports/period_sums.h"

#include <gtest/gtest.h>

#include "common/wide_amount.h"

namespace kestril {
namespace {

constexpr PackedDate d(int year, int month, int day) { return make_packed_date(year, month, day); }

struct ScaleCase {
  SubtotalBy by;
  PackedDate from, through;
  BudgetScale scale;
};

TEST(BudgetScale, ByTheSubtotalOrTheRange) {
  using enum SubtotalBy;
  const ScaleCase cases[] = {
      {Week, d(1988, 1, 1), d(1988, 3, 31), {3, 13}},
      {TwoWeeks, d(1988, 1, 1), d(1988, 3, 31), {6, 13}},
      {HalfMonth, d(1988, 1, 1), d(1988, 3, 31), {1, 2}},
      {Month, d(1988, 1, 1), d(1988, 3, 31), {1, 1}},
      {Quarter, d(1988, 1, 1), d(1988, 3, 31), {3, 1}},
      {Year, d(1988, 1, 1), d(1988, 3, 31), {12, 1}},
      // The day after the through date has the from date's day of month: months.
      {None, d(1988, 1, 1), d(1988, 3, 31), {3, 1}},
      {None, d(1988, 1, 15), d(1989, 2, 14), {13, 1}},
      {None, d(1988, 11, 1), d(1989, 1, 31), {3, 1}},
      {None, d(2027, 1, 1), d(2027, 12, 31), {12, 1}},  // the day after is in 2028
      // Otherwise days: January 1 to March 30 is 89 days, 90 in a leap year.
      {None, d(1987, 1, 1), d(1987, 3, 30), {12 * 89, 365}},
      {None, d(1988, 1, 1), d(1988, 3, 30), {12 * 90, 365}},
      {None, d(1988, 2, 1), d(1988, 2, 1), {12, 365}},
      {None, d(1940, 1, 1), d(2027, 12, 30), {12 * 32141, 365}},
  };
  for (const ScaleCase& c : cases)
    EXPECT_EQ(budget_scale(c.by, c.from, c.through), c.scale) << static_cast<int>(c.by) << " " << c.from;
}

TEST(ScaledBudget, TruncatedTowardZeroAndExactAtTheLimits) {
  EXPECT_EQ(scaled_budget(10000, {3, 13}), 2307);  // 100.00 a month is 23.07 a week
  EXPECT_EQ(scaled_budget(-10000, {3, 13}), -2307);
  EXPECT_EQ(scaled_budget(10000, {12 * 89, 365}), 29260);
  // $9,999,999.99 a month over the whole range of dates: the product needs
  // more than the 48 bits of a WideAmount.
  const std::int64_t product = std::int64_t{999'999'999} * 12 * 32140;
  ASSERT_GT(product, WideAmount::kMax);
  EXPECT_EQ(scaled_budget(999'999'999, {12 * 32140, 365}), product / 365);
  EXPECT_EQ(scaled_budget(-999'999'999, {12 * 32140, 365}), -(product / 365));
}

TEST(SummedPeriods, NoneWithoutSubtotalsAndIndexedByStart) {
  EXPECT_TRUE(summed_periods(SubtotalBy::None, d(1988, 1, 1), d(1988, 12, 31)).empty());
  const std::vector<ReportPeriod> months = summed_periods(SubtotalBy::Month, d(1988, 1, 20), d(1988, 3, 5));
  ASSERT_EQ(months.size(), 3u);
  EXPECT_EQ(period_index(months, d(1988, 1, 20)), 0u);
  EXPECT_EQ(period_index(months, d(1988, 1, 31)), 0u);
  EXPECT_EQ(period_index(months, d(1988, 2, 1)), 1u);
  EXPECT_EQ(period_index(months, d(1988, 2, 29)), 1u);
  EXPECT_EQ(period_index(months, d(1988, 3, 5)), 2u);
}

}  // namespace
}  // namespace kestril
