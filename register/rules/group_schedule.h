#pragma once
// The schedule of a transaction group: how its next scheduled date moves
// on when the group is executed, and the two days of the month that keep
// a monthly schedule on its day through short months.
#include <cstdint>

#include "common/packed_date.h"
#include "storage/memorized_list_group.h"

namespace kestril {

// The two days of a group described with the next date `date`, whose day
// is d: d and d + 14 below the 15th, else d - 14 and d. So every first day
// lies in every month, and a second day past a month's end stands for it.
struct ScheduleDays {
  std::uint8_t firstDay = 0;
  std::uint8_t secondDay = 0;
  friend bool operator==(const ScheduleDays&, const ScheduleDays&) = default;
};
[[nodiscard]] ScheduleDays schedule_days_of(PackedDate date);

enum class GroupAdvance : std::uint8_t {
  Advanced,      // `nextDate` is one period on; 0 for the frequency None
  PastLastDate,  // one period on lies after 12/31/2027, where no date can
                 // go: the group keeps its date and the user must be told
  NoDate,        // the date is 0 or no real day, or the frequency is none
                 // of the eight: nothing to advance, the date is kept
};

struct GroupAdvanceResult {
  GroupAdvance outcome = GroupAdvance::NoDate;
  PackedDate nextDate = 0;  // the date the group is to keep
  friend bool operator==(const GroupAdvanceResult&, const GroupAdvanceResult&) = default;
};

// The group's next scheduled date one period after its stored one (not
// after the date its transactions were entered on):
// - Weekly and Every two weeks: 7 and 14 days on.
// - Twice a month: from the first day to the second day of the same month,
//   from any other day to the first day of the next month.
// - Monthly, Quarterly, Twice a year, Annually: 1, 3, 6 and 12 months on;
//   a date on the first day stays on it, any other goes to the second day.
// A second day past the month's end becomes its last day (1/31, 2/29,
// 3/31, 4/30). A stored day below 1 counts as 1, one above 31 as 31.
// The caller stores the date, recomputes the group-due date and marks the
// memorized list changed.
[[nodiscard]] GroupAdvanceResult advance_group(const TransactionGroup& group);

}  // namespace kestril
