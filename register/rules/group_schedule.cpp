/*
 * Works out where a group's next date goes when one period passes, and which two days of the month
 * belong to a date. advance_group turns down dates that are missing or not real, then hands the
 * date to by_days for week frequencies or to by_months for month frequencies. The group itself is
 * not written to: a date that cannot move comes back unchanged, with an outcome saying why.
 */
#include "register/rules/group_schedule.h"

#include <algorithm>

#include "common/day_number.h"

namespace kestril {

namespace {

// Days from 15 on are second days.
constexpr int kFirstSecondDay = 15;
constexpr int kDaysBetween = 14;

bool is_real_day(PackedDate date) {
  return date != 0 && is_valid_calendar_date(full_year_of(date), month_of(date), day_of(date));
}

// A stored day as a day of the month.
int bounded_day(std::uint8_t day) { return std::clamp(static_cast<int>(day), 1, 31); }

GroupAdvanceResult kept(GroupAdvance outcome, PackedDate date) { return {outcome, date}; }

GroupAdvanceResult by_days(PackedDate from, int days) {
  const PackedDate next = day_number_to_date(date_to_day_number(from) + days);
  return next == 0 ? kept(GroupAdvance::PastLastDate, from) : GroupAdvanceResult{GroupAdvance::Advanced, next};
}

// `months` after the month of `from`, on `day`, lowered to the month's last
// day where it has fewer.
GroupAdvanceResult by_months(PackedDate from, int months, int day) {
  // Months are counted from year 0 with January as 0, so the year carries by itself: 11/2025 and 3
  // months give 24313, which is year 2026, rest 1, so February.
  const int month_count = full_year_of(from) * 12 + month_of(from) - 1 + months;
  const int year = month_count / 12;
  const int month = month_count % 12 + 1;
  if (year > kLastPackedYear) return kept(GroupAdvance::PastLastDate, from);
  return {GroupAdvance::Advanced, make_packed_date(year, month, std::min(day, days_in_month(year, month)))};
}

}  // namespace

// The 14th gives 14 and 28, the 15th gives 1 and 15, the 31st gives 17 and 31.
ScheduleDays schedule_days_of(PackedDate date) {
  const int day = day_of(date);
  return day < kFirstSecondDay
             ? ScheduleDays{static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(day + kDaysBetween)}
             : ScheduleDays{static_cast<std::uint8_t>(day - kDaysBetween), static_cast<std::uint8_t>(day)};
}

GroupAdvanceResult advance_group(const TransactionGroup& group) {
  const PackedDate from = group.nextDate;
  if (group.frequency == GroupFrequency::None) return {GroupAdvance::Advanced, 0};
  if (!is_real_day(from)) return kept(GroupAdvance::NoDate, from);

  const int first_day = bounded_day(group.firstDay);
  const int second_day = bounded_day(group.secondDay);
  // The target day comes from the stored days, not from `from`, so a short month does not wear it
  // down: with days 17 and 31, monthly steps go 1/31, 2/28, 3/31.
  const bool on_first_day = day_of(from) == first_day;
  // The day of the month-based frequencies.
  const int day = on_first_day ? first_day : second_day;
  switch (group.frequency) {
    case GroupFrequency::Weekly: return by_days(from, 7);
    case GroupFrequency::EveryTwoWeeks: return by_days(from, 14);
    case GroupFrequency::TwiceAMonth:
      return on_first_day ? by_months(from, 0, second_day) : by_months(from, 1, first_day);
    case GroupFrequency::Monthly: return by_months(from, 1, day);
    case GroupFrequency::Quarterly: return by_months(from, 3, day);
    case GroupFrequency::TwiceAYear: return by_months(from, 6, day);
    case GroupFrequency::Annually: return by_months(from, 12, day);
    case GroupFrequency::None: break;
  }
  return kept(GroupAdvance::NoDate, from);
}

}  // namespace kestril
