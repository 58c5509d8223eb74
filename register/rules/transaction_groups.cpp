/*
 * Keeps memorized transactions and their groups in step inside a MemorizedList, where an entry
 * holds its group number and a group holds its size. Group changes are made on a copy that
 * setGroup stores back. open_assignment saves the present groups in the scratch bytes and recounts
 * the sizes; assigning and unassigning then move one member at a time. cancel_assignment restores
 * the saved groups, while finish_assignment undefines a group left empty and refreshes the due
 * date.
 */
#include "register/rules/transaction_groups.h"

#include <array>
#include <cstdio>

#include "common/day_number.h"
#include "common/padding.h"
#include "storage/memorized_list_entries.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, kFrequencyCount> kFrequencyNames = {
    "None", "Weekly", "Every two weeks", "Twice a month", "Monthly", "Quarterly", "Twice a year", "Annually"};

// Columns (from 0) of the parts of a group's line.
constexpr std::size_t kSizeEnd = 27;
constexpr std::size_t kFrequencyColumn = 28;
constexpr std::size_t kDateColumn = 44;
constexpr unsigned kLargestShownSize = 9999;

bool is_group_number(int number) { return number >= 1 && number <= kGroupCount; }

template <typename Visit>
void for_each_memorized(const MemorizedList& list, Visit visit) {
  for (auto p = list.firstListEntry(EntryKind::Memorized); p; p = list.stepListEntry(*p, 1, EntryKind::Memorized))
    visit(*p);
}

// A scratch byte outside 1 to 9 counts as no group, as member_group does for the group number
// itself.
int scratch_group(const MemorizedList& list, ListPosition position) {
  const int scratch = list.entryAt(position)[MemorizedEntry::kScratchOffset];
  return is_group_number(scratch) ? scratch : 0;
}

void recount_sizes(MemorizedList& list) {
  // Slot 0 collects transactions without a group, so member_group's result can index the array
  // directly; that count is not stored.
  std::array<std::uint16_t, kGroupCount + 1> sizes{};
  for_each_memorized(list, [&](ListPosition p) { ++sizes[static_cast<std::size_t>(member_group(list, p))]; });
  for (int number = 1; number <= kGroupCount; ++number) {
    TransactionGroup group = list.group(number);
    group.size = sizes[static_cast<std::size_t>(number)];
    list.setGroup(number, group);
  }
}

// Moves the transaction from its group to `to`, the sizes following.
void move_member(MemorizedList& list, ListPosition position, int to) {
  // REQUIRES: `to` differs from the present group, which both callers see to. Group 0 has no size
  // to keep, so a move from none to group 3 only adds one to group 3.
  const int from = member_group(list, position);
  for (const auto& [number, change] : {std::pair{from, -1}, std::pair{to, +1}}) {
    if (number == 0) continue;
    TransactionGroup group = list.group(number);
    group.size = static_cast<std::uint16_t>(group.size + change);
    list.setGroup(number, group);
  }
  list.setMemorizedGroup(position, to);
}

}  // namespace

std::string_view frequency_name(GroupFrequency frequency) {
  const auto value = static_cast<std::size_t>(frequency);
  // A stored value past the table gives an empty name instead of reading beyond it.
  return value < kFrequencyNames.size() ? kFrequencyNames[value] : "";
}

int member_group(const MemorizedList& list, ListPosition position) {
  const int number = MemorizedEntry::decode(list.entryAt(position)).group;
  return is_group_number(number) ? number : 0;
}

std::vector<ListPosition> group_members(const MemorizedList& list, int number) {
  std::vector<ListPosition> members;
  for_each_memorized(list, [&](ListPosition p) {
    if (member_group(list, p) == number) members.push_back(p);
  });
  return members;
}

void describe_group(MemorizedList& list, int number, std::string_view name, GroupFrequency frequency,
                    PackedDate nextDate) {
  // Starting from the stored group keeps its size, which the description does not touch.
  TransactionGroup group = list.group(number);
  const ScheduleDays days = schedule_days_of(nextDate);
  group.name = blank_padded(name, kGroupNameWidth);
  group.frequency = frequency;
  group.firstDay = days.firstDay;
  group.secondDay = days.secondDay;
  group.defined = true;
  group.nextDate = nextDate;
  list.setGroup(number, group);
  list.recomputeGroupDueDate();
}

void delete_group(MemorizedList& list, int number) {
  // The members are collected before the first is changed, so the loop does not test group numbers
  // it is altering.
  for (ListPosition p : group_members(list, number)) list.setMemorizedGroup(p, 0);
  list.setGroup(number, TransactionGroup::unused());
  list.recomputeGroupDueDate();
}

void open_assignment(MemorizedList& list) {
  for_each_memorized(
      list, [&](ListPosition p) { list.setMemorizedScratch(p, static_cast<std::uint8_t>(member_group(list, p))); });
  recount_sizes(list);
}

bool assign_to_group(MemorizedList& list, ListPosition position, int number) {
  if (member_group(list, position) == number) return false;
  move_member(list, position, number);
  return true;
}

bool unassign_from_group(MemorizedList& list, ListPosition position, int number) {
  if (member_group(list, position) != number) return false;
  const int before = scratch_group(list, position);
  // A transaction that was in group 2 at opening and was then put into 5 goes back to 2. One that
  // was in 5 from the start goes to none, since 5 would leave it where it is.
  move_member(list, position, before == number ? 0 : before);
  return true;
}

void toggle_in_group(MemorizedList& list, ListPosition position, int number) {
  if (!unassign_from_group(list, position, number)) (void)assign_to_group(list, position, number);
}

void cancel_assignment(MemorizedList& list) {
  for_each_memorized(list, [&](ListPosition p) { list.setMemorizedGroup(p, scratch_group(list, p)); });
  // The groups were set back without move_member, so the sizes must be counted again.
  recount_sizes(list);
}

void finish_assignment(MemorizedList& list, int number) {
  const TransactionGroup group = list.group(number);
  // A member, a name or a date is each enough to keep the group. The name is trimmed first because
  // describe_group stores it blank padded.
  if (group.size == 0 && without_trailing_blanks(group.name).empty() && group.nextDate == 0)
    list.setGroup(number, TransactionGroup::unused());
  list.recomputeGroupDueDate();
}

GroupAdvance advance_stored_group(MemorizedList& list, int number) {
  TransactionGroup group = list.group(number);
  const GroupAdvanceResult result = advance_group(group);
  // For other outcomes nothing is stored, so the group keeps its date.
  if (result.outcome == GroupAdvance::Advanced) {
    group.nextDate = result.nextDate;
    list.setGroup(number, group);
    list.recomputeGroupDueDate();
  }
  return result.outcome;
}

std::string group_list_line(const TransactionGroup& group, int number) {
  std::string line = std::to_string(number) + " " + blank_padded(group.name, kGroupNameWidth);
  if (!group.defined) return line;
  const std::string size = group.size > kLargestShownSize ? "****" : std::to_string(group.size);
  // Right-aligns the size: 12 starts after 25 characters and fills columns 26 and 27, counted from
  // 1.
  pad_with_blanks(line, kSizeEnd - size.size());
  line += size;
  pad_with_blanks(line, kFrequencyColumn);
  line += frequency_name(group.frequency);
  if (group.nextDate == 0) return line;
  pad_with_blanks(line, kDateColumn);
  char date[16];
  std::snprintf(date, sizeof date, "%2d/%2d/%2.2d", month_of(group.nextDate), day_of(group.nextDate),
                full_year_of(group.nextDate) % 100);
  line += date;
  // A date that is not valid is still printed, but without a weekday.
  if (is_valid_packed_date(group.nextDate)) line += " (" + std::string(weekday_name(weekday_of(group.nextDate))) + ")";
  return line;
}

}  // namespace kestril
