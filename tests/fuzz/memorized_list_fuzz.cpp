// Loads the input as an account's memorized list file, then walks, edits
// and saves the checked list, and reads and changes its groups and their
// members as the group dialogs do.
#include <cstdint>
#include <vector>

#include "register/rules/memorized_transactions.h"
#include "register/rules/transaction_groups.h"
#include "storage/memorized_list_entries.h"
#include "storage/memorized_list_file.h"
#include "tests/fuzz/fuzz_machine.h"

namespace kestril::fuzz {

const std::string_view kInputPath = "C:\\DATA\\FUZZ.KML";

namespace {

// Every entry of `kind`, forwards and backwards, must decode and agree.
void walkKind(const MemorizedList& list, EntryKind kind) {
  int forward = 0;
  for (auto p = list.firstListEntry(kind); p; p = list.stepListEntry(*p, 1, kind)) {
    require(list.kindAt(*p) == kind);
    if (kind == EntryKind::Category)
      (void)CategoryEntry::decode(list.entryAt(*p));
    else
      (void)MemorizedEntry::decode(list.entryAt(*p));
    ++forward;
  }
  int backward = 0;
  for (auto p = list.lastListEntry(kind); p; p = list.stepListEntry(*p, -1, kind)) ++backward;
  require(forward == backward);
  const ListFind found = list.findListEntry("M", kind);
  require((found.ordinal < 0) == (forward == 0) && found.ordinal < forward);
}

// Every group, however damaged its record, has a line and a next date;
// assigning and cancelling leaves the memberships as they were.
void exerciseGroups(MemorizedList& list) {
  for (int number = 1; number <= kGroupCount; ++number) {
    const TransactionGroup group = list.group(number);
    (void)group_list_line(group, number);
    const GroupAdvanceResult next = advance_group(group);
    require(next.outcome == GroupAdvance::Advanced || next.nextDate == group.nextDate);
  }
  std::vector<int> before;
  for (auto p = list.firstListEntry(EntryKind::Memorized); p; p = list.stepListEntry(*p, 1, EntryKind::Memorized)) {
    before.push_back(member_group(list, *p));
    (void)find_linked_entry(list, MemorizedEntry::decode(list.entryAt(*p)));
  }
  open_assignment(list);
  for (auto p = list.firstListEntry(EntryKind::Memorized); p; p = list.stepListEntry(*p, 1, EntryKind::Memorized))
    toggle_in_group(list, *p, 4);
  cancel_assignment(list);
  std::size_t index = 0;
  for (auto p = list.firstListEntry(EntryKind::Memorized); p; p = list.stepListEntry(*p, 1, EntryKind::Memorized))
    require(member_group(list, *p) == before[index++]);
  (void)advance_stored_group(list, 2);
  delete_group(list, 1);
  require(group_members(list, 1).empty());
}

void exercise(MemorizedList& list) {
  exerciseGroups(list);
  walkKind(list, EntryKind::Category);
  walkKind(list, EntryKind::Memorized);
  const auto rent = list.insertListEntry(MemorizedEntry{.group = 3, .description = "Rent", .memo = "June"}.encode());
  const auto food = list.insertListEntry(CategoryEntry{.name = "Food"}.encode());
  if (rent && food) require(list.findListEntry("Food", EntryKind::Category).position.has_value());
  if (auto first = list.firstListEntry(EntryKind::Memorized)) list.removeListEntry(*first);
  walkKind(list, EntryKind::Memorized);
}

}  // namespace

void runInput(FuzzMachine& machine, std::span<const std::uint8_t>) {
  auto opened = openMemorizedListFile(machine.files(), kInputPath);
  if (!opened) return;
  MemorizedList list(opened->usedSize + std::size_t{1000});
  if (!readMemorizedList(machine.files(), *opened, list)) return;
  checkMemorizedList(list, machine.problems());
  exercise(list);
  require(saveMemorizedList(machine.files(), kInputPath, list));
}

}  // namespace kestril::fuzz
