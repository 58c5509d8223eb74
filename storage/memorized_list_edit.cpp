// Inserting and removing memorized list entries.
#include <algorithm>
#include <cassert>

#include "common/names.h"
#include "storage/memorized_list.h"
#include "storage/memorized_list_entries.h"

namespace kestril {

namespace {

// Where the new entry goes relative to an existing one of its kind: before
// it when its key compares smaller or equal.
bool goesBefore(std::span<const std::uint8_t> entry, std::span<const std::uint8_t> existing, EntryKind kind) {
  const auto byName = compare_names(entry_name(entry), entry_name(existing));
  // Differing names settle the order. A category has no second key, so a tie also counts as
  // before, and a new category goes in front of one with an equal name.
  if (byName != 0 || kind == EntryKind::Category) return byName <= 0;
  return compare_names(entry_memo(entry), entry_memo(existing)) <= 0;
}

}  // namespace

// Walks entry by entry, compares those of the new entry's kind and steps over the rest, so the
// order holds within a kind and not across the list. An entry that goes before none of its kind
// lands at the terminator. The lengths must add up to the terminator exactly, or the walk would
// miss its end.
ListPosition MemorizedList::insertionPoint(std::span<const std::uint8_t> entry) const {
  const auto kind = static_cast<EntryKind>(entry_kind_of(getU16(entry, 0)));
  ListPosition position = kFirstEntryOffset;
  for (; position != terminator(); position += entry_length_of(headerAt(position)))
    if (kindAt(position) == kind && goesBefore(entry, entryAt(position), kind)) break;
  return position;
}

bool MemorizedList::fits(std::size_t usedSize) const {
  // The extra byte is the terminator's second one, which usedSize leaves out: an empty list of 256
  // needs a capacity of 257. The growth rule is asked only when the list would grow.
  return usedSize + 1 <= capacity() && usedSize <= kLargestUsedSize &&
         (usedSize <= usedSize_ || !growthRule_ || growthRule_(usedSize));
}

std::optional<ListPosition> MemorizedList::insertListEntry(std::span<const std::uint8_t> entry) {
  if (!fits(usedSize_ + entry.size())) return std::nullopt;
  return placeEntry(entry);
}

std::optional<ListPosition> MemorizedList::replaceListEntry(ListPosition position,
                                                            std::span<const std::uint8_t> entry) {
  // Tested before the removal, so a replacement that does not fit leaves the old entry in place.
  if (!fits(usedSize_ - entryAt(position).size() + entry.size())) return std::nullopt;
  removeListEntry(position);
  return placeEntry(entry);
}

ListPosition MemorizedList::placeEntry(std::span<const std::uint8_t> entry) {
  assert(entry.size() >= kEntryHeaderSize + kEntryTrailerSize);
  assert(entry_length_of(getU16(entry, 0)) == entry.size());
  assert(getU16(entry, entry.size() - kEntryTrailerSize) == getU16(entry, 0));
  const std::size_t length = entry.size();
  const ListPosition at = insertionPoint(entry);
  const auto gap = buffer_.begin() + static_cast<std::ptrdiff_t>(at);
  // The ranges overlap and the bytes move up, so the copy runs from the back; a forward copy would
  // overwrite bytes not yet moved.
  std::copy_backward(gap, buffer_.begin() + usedSize_,
                     buffer_.begin() + usedSize_ + static_cast<std::ptrdiff_t>(length));
  std::copy(entry.begin(), entry.end(), gap);
  setUsedSize(usedSize_ + length);
  // A held entry at the insertion point itself has been pushed up too, hence >= and not >.
  if (held_ && *held_ >= at) *held_ += length;
  return at;
}

void MemorizedList::removeListEntry(ListPosition position) {
  const std::size_t length = entryAt(position).size();
  // The group is read from the entry's flags, so this must come before the bytes above slide down
  // over it. Group 0 and the values 10 to 15, which the mask lets through, have no record to
  // update.
  if (kindAt(position) == EntryKind::Memorized) {
    const int number = getU16(buffer_, position + MemorizedEntry::kFlagsOffset) & memorized_flags::kGroupMask;
    if (number >= 1 && number <= kGroupCount) {
      TransactionGroup owner = group(number);
      if (owner.size > 0) --owner.size;
      setGroup(number, owner);
    }
  }
  if (held_ == position) {
    held_.reset();
  } else if (held_ && *held_ > position) {
    *held_ -= length;
  }
  const auto start = buffer_.begin() + static_cast<std::ptrdiff_t>(position);
  std::copy(start + static_cast<std::ptrdiff_t>(length), buffer_.begin() + usedSize_, start);
  setUsedSize(usedSize_ - length);
}

}  // namespace kestril
