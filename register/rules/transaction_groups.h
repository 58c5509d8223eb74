#pragma once
// The nine transaction groups of the memorized list and their members:
// describing and deleting a group, assigning memorized transactions to it
// (with the scratch byte that lets the assignment list be cancelled), its
// members in list order, moving its date on, and its line in the group
// lists. Every change recomputes the group-due date and marks the list
// changed.
#include <string>
#include <string_view>
#include <vector>

#include "register/rules/group_schedule.h"
#include "storage/memorized_list.h"

namespace kestril {

// "None" .. "Annually" in the order of the stored value.
[[nodiscard]] std::string_view frequency_name(GroupFrequency frequency);
inline constexpr int kFrequencyCount = 8;

// The group of the memorized transaction at `position`; a number beyond
// 9 (a damaged entry) counts as none.
[[nodiscard]] int member_group(const MemorizedList& list, ListPosition position);
// The members of group `number` in list order (by description, then memo).
[[nodiscard]] std::vector<ListPosition> group_members(const MemorizedList& list, int number);

// The user described group `number`: name, frequency, next date (0 only
// with the frequency None), the two days taken from the date's day.
void describe_group(MemorizedList& list, int number, std::string_view name, GroupFrequency frequency,
                    PackedDate nextDate);
// The group becomes "<unused>" and its members go back to no group.
void delete_group(MemorizedList& list, int number);

// The assignment list opens: every memorized transaction's scratch byte
// keeps its group, and the sizes of all groups are counted afresh.
void open_assignment(MemorizedList& list);
// Puts the transaction into group `number`, out of any other; false when
// it was in it already.
bool assign_to_group(MemorizedList& list, ListPosition position, int number);
// Takes it out of group `number`, back to the group it had when the list
// opened (none when that was this one); false when it was not in it.
bool unassign_from_group(MemorizedList& list, ListPosition position, int number);
// The space bar: assigns or unassigns.
void toggle_in_group(MemorizedList& list, ListPosition position, int number);
// Esc: every transaction gets back the group it had when the list opened.
void cancel_assignment(MemorizedList& list);
// After the list: a group without members, name and date is undefined again.
void finish_assignment(MemorizedList& list, int number);

// Moves the group's next scheduled date on by its frequency and stores
// it, unless it would pass the last date there is (then the group keeps
// its date and the outcome says so).
GroupAdvance advance_stored_group(MemorizedList& list, int number);

// The group's line in the group lists: its digit, the name from column 3;
// for a defined group the size ending in column 27 ("****" from 10000 on),
// the frequency from column 29 and the next date from column 45 as
// "m/d/yy (Weekday)".
[[nodiscard]] std::string group_list_line(const TransactionGroup& group, int number);
inline constexpr std::string_view kGroupListHeading = " Group               Size      Freq        Next Sched Date ";

}  // namespace kestril
