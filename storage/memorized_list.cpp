/*
 * Keeps the memorized list as one byte buffer and edits its groups and entries in place, at fixed
 * offsets or at an entry's position. A load fills the buffer through loadArea, and the image must
 * be checked before the other methods rely on it. Edits that have to reach the file set changed_,
 * which the owner clears after writing.
 */
#include "storage/memorized_list.h"

#include <algorithm>
#include <cassert>

#include "storage/memorized_list_entries.h"

namespace kestril {

namespace {

std::size_t groupOffset(int number) {
  assert(number >= 1 && number <= kGroupCount);
  return kGroupsOffset + static_cast<std::size_t>(number - 1) * kGroupRecordSize;
}

}  // namespace

// The extra byte is for the terminator's second byte, which lies just past the used size.
MemorizedList::MemorizedList(std::size_t capacity)
    : buffer_(std::max<std::size_t>(capacity, kEmptyListUsedSize + 1), 0) {}

std::span<std::uint8_t> MemorizedList::loadArea(std::uint16_t usedSize) {
  assert(usedSize + std::size_t{1} <= capacity());
  // Clears what an earlier image left, so the byte after the new one is zero too.
  std::fill(buffer_.begin(), buffer_.end(), 0);
  usedSize_ = usedSize;
  return std::span(buffer_).first(usedSize);
}

void MemorizedList::setUsedSize(std::size_t usedSize) {
  assert(usedSize >= kEmptyListUsedSize && usedSize < capacity());
  usedSize_ = static_cast<std::uint16_t>(usedSize);
  buffer_[usedSize_] = 0;  // the terminator's second byte, never stored
  changed_ = true;
}

void MemorizedList::initialiseEmpty() {
  std::fill(buffer_.begin(), buffer_.begin() + kEmptyListUsedSize + 1, 0);
  for (int number = 1; number <= kGroupCount; ++number)
    TransactionGroup::unused().encode(std::span(buffer_).subspan(groupOffset(number), kGroupRecordSize));
  // Also marks the list as changed, so an image made empty here gets written.
  setUsedSize(kEmptyListUsedSize);
}

TransactionGroup MemorizedList::group(int number) const {
  return TransactionGroup::decode(std::span(buffer_).subspan(groupOffset(number), kGroupRecordSize));
}

void MemorizedList::setGroup(int number, const TransactionGroup& group) {
  group.encode(std::span(buffer_).subspan(groupOffset(number), kGroupRecordSize));
  changed_ = true;
}

// Next dates 0, 500 and 300 in defined groups give 300, as a date of 0 is passed over. The result
// is derived from the groups, so storing it does not set changed_.
void MemorizedList::recomputeGroupDueDate() {
  PackedDate due = 0;
  for (int number = 1; number <= kGroupCount; ++number) {
    const TransactionGroup g = group(number);
    if (g.defined && g.nextDate != 0 && (due == 0 || g.nextDate < due)) due = g.nextDate;
  }
  putU16(buffer_, kGroupDueDateOffset, due);
}

std::span<const std::uint8_t> MemorizedList::entryAt(ListPosition position) const {
  assert(position >= kFirstEntryOffset && position < terminator());
  return std::span(buffer_).subspan(position, entry_length_of(headerAt(position)));
}

EntryKind MemorizedList::kindAt(ListPosition position) const {
  return static_cast<EntryKind>(entry_kind_of(headerAt(position)));
}

void MemorizedList::setMemorizedGroup(ListPosition position, int group) {
  assert(kindAt(position) == EntryKind::Memorized && group >= 0 && group <= kGroupCount);
  const std::size_t at = position + MemorizedEntry::kFlagsOffset;
  // Clears only the group bits and keeps the other flags; group 0 then leaves them clear.
  const std::uint16_t flags = getU16(buffer_, at) & ~memorized_flags::kGroupMask;
  putU16(buffer_, at, static_cast<std::uint16_t>(flags | group));
  changed_ = true;
}

void MemorizedList::setCategoryBudget(ListPosition position, Amount budget, bool budgetInclude, bool reportFlag) {
  assert(kindAt(position) == EntryKind::Category);
  const CategoryEntry values{.budget = budget, .reportFlag = reportFlag, .budgetInclude = budgetInclude};
  const std::size_t at = position + CategoryEntry::kBudgetOffset;
  // Equal values return early, so confirming a budget unedited does not mark the list as changed.
  if (getI32(buffer_, at) == budget && buffer_[position + CategoryEntry::kFlagsOffset] == values.flags()) return;
  putI32(buffer_, at, budget);
  buffer_[position + CategoryEntry::kFlagsOffset] = values.flags();
  changed_ = true;
}

void MemorizedList::setMemorizedScratch(ListPosition position, std::uint8_t value) {
  assert(kindAt(position) == EntryKind::Memorized);
  // Leaves changed_ alone: a scratch value by itself is no reason to write the list.
  buffer_[position + MemorizedEntry::kScratchOffset] = value;
}

}  // namespace kestril
