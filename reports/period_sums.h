#pragma once
// The periods the @Category and budget reports sum by, and the budget of
// one period derived from a category's monthly budget amount.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/amount.h"
#include "common/packed_date.h"
#include "reports/report_periods.h"

namespace kestril {

// The periods of subtotals 1 to 6; none for "Don't subtotal", where only
// the total block is shown. REQUIRES: from <= through.
[[nodiscard]] std::vector<ReportPeriod> summed_periods(SubtotalBy by, PackedDate from, PackedDate through);

// The period whose start is the last one on or before `date`.
// REQUIRES: periods is not empty and date >= periods.front().start.
[[nodiscard]] std::size_t period_index(std::span<const ReportPeriod> periods, PackedDate date);

// The budget of one period is the monthly amount x m / d.
struct BudgetScale {
  std::int64_t m = 1;
  std::int64_t d = 1;
  friend bool operator==(const BudgetScale&, const BudgetScale&) = default;
};

// Week 3/13, two weeks 6/13, half month 1/2, month 1, quarter 3, year 12.
// Without subtotals: the months from the from date to the day after the
// through date when that day has the from date's day of month, else 12 x
// the days from the from date through the through date / 365.
// REQUIRES: from <= through, both real days.
[[nodiscard]] BudgetScale budget_scale(SubtotalBy by, PackedDate from, PackedDate through);

// monthly x m / d, the product first and the quotient truncated toward
// zero. Exact for every amount and scale: the product is not bounded by
// the 48 bits of a WideAmount.
[[nodiscard]] std::int64_t scaled_budget(Amount monthly, BudgetScale scale);

}  // namespace kestril
