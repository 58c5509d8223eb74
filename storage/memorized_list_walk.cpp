// Walking the memorized list forwards and backwards among the entries of
// one kind. A forward step adds the entry's length; a backward step reads
// the trailer just before an entry, which is the previous entry's header.
#include <cassert>

#include "common/names.h"
#include "storage/memorized_list.h"
#include "storage/memorized_list_entries.h"

namespace kestril {

std::optional<ListPosition> MemorizedList::nextEntry(ListPosition position) const {
  const ListPosition next = position + entry_length_of(headerAt(position));
  if (next == position || next == terminator()) return std::nullopt;
  return next;
}

std::optional<ListPosition> MemorizedList::previousEntry(ListPosition position) const {
  // The bytes before the first entry are never read as a trailer.
  if (position <= kFirstEntryOffset) return std::nullopt;
  const std::size_t length = entry_length_of(headerAt(position - kEntryTrailerSize));
  assert(length > 0 && position - length >= kFirstEntryOffset);
  return position - length;
}

// From `position` on (itself included), the count-th entry of `kind`,
// counting from 0.
std::optional<ListPosition> MemorizedList::walkForward(std::optional<ListPosition> position, int count,
                                                       EntryKind kind) const {
  for (; position; position = nextEntry(*position))
    if (kindAt(*position) == kind && count-- == 0) return position;
  return std::nullopt;
}

// From `position` back (itself included), the count-th entry of `kind`,
// counting from 0.
std::optional<ListPosition> MemorizedList::walkBackward(std::optional<ListPosition> position, int count,
                                                        EntryKind kind) const {
  for (; position; position = previousEntry(*position))
    if (kindAt(*position) == kind && count-- == 0) return position;
  return std::nullopt;
}

std::optional<ListPosition> MemorizedList::firstListEntry(EntryKind kind) const {
  if (terminator() == kFirstEntryOffset) return std::nullopt;
  return walkForward(kFirstEntryOffset, 0, kind);
}

std::optional<ListPosition> MemorizedList::lastListEntry(EntryKind kind) const {
  return walkBackward(previousEntry(terminator()), 0, kind);
}

std::optional<ListPosition> MemorizedList::stepListEntry(ListPosition position, int count, EntryKind kind) const {
  if (position == terminator()) return std::nullopt;
  if (count == 0) return walkForward(position, 0, kind);
  if (count > 0) return walkForward(nextEntry(position), count - 1, kind);
  return walkBackward(previousEntry(position), -count - 1, kind);
}

ListFind MemorizedList::findListEntry(std::string_view name, EntryKind kind) const {
  ListFind found;
  for (auto position = firstListEntry(kind); position; position = stepListEntry(*position, 1, kind)) {
    found = {position, found.ordinal + 1};
    if (compare_names(entry_name(entryAt(*position)), name) >= 0) break;
  }
  return found;
}

}  // namespace kestril
