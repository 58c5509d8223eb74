#pragma once
// The subtotal periods of a report: the range from the from date to the
// through date cut at weeks, half months, months, quarters or years.
#include <cstdint>
#include <vector>

#include "common/packed_date.h"

namespace kestril {

// The report option "Subtotal by", in the order of its stored value.
enum class SubtotalBy : std::uint8_t {
  None = 0,  // "Don't subtotal"
  Week = 1,
  TwoWeeks = 2,
  HalfMonth = 3,
  Month = 4,
  Quarter = 5,
  Year = 6,
  Payee = 7,     // transaction report only; no time periods
  Category = 8,  // transaction report only; no time periods
};

// The first day of the period after the one that holds `date`:
// - Week: the next Sunday after `date`; TwoWeeks: the Sunday after that.
// - HalfMonth: the 16th of the month up to the 15th, else the 1st of the
//   next month.
// - Month, Quarter, Year: the 1st of the next month, of April, July,
//   October or January, and January 1 of the next year.
// - None, Payee, Category: the day after `through` (one period).
// 0 when that day would lie after 12/31/2027, the last date there is.
// REQUIRES: date and through are real days.
[[nodiscard]] PackedDate next_period_start(SubtotalBy by, PackedDate date, PackedDate through);

// The last day of the period that starts on `start`: the day before the
// next period's start, never after `through`.
// REQUIRES: start <= through, both real days.
[[nodiscard]] PackedDate period_end(SubtotalBy by, PackedDate start, PackedDate through);

struct ReportPeriod {
  PackedDate start = 0;
  PackedDate end = 0;
  friend bool operator==(const ReportPeriod&, const ReportPeriod&) = default;
};

// The periods from `from` to `through` in order: the first starts on
// `from`, each later one on the next period start of the one before, and
// the last ends on `through`. None when `from` is after `through`.
// REQUIRES: from and through are real days.
[[nodiscard]] std::vector<ReportPeriod> report_periods(SubtotalBy by, PackedDate from, PackedDate through);

}  // namespace kestril
