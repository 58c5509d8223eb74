/*
 * Finds, counts, walks and saves categories through the memorized list, asking for entries of the
 * category kind only. Nothing is cached here: a position comes from the list and category_entry
 * decodes the bytes found there.
 */
#include "register/rules/category_list.h"

#include <vector>

#include "common/names.h"

namespace kestril {

std::optional<FoundCategory> find_category(const MemorizedList& list, std::string_view name) {
  const ListFind place = category_position(list, name);
  if (!place.position) return std::nullopt;
  CategoryEntry entry = category_entry(list, *place.position);
  // The search also gives the nearest place for a name that is absent, so the entry's own name
  // decides.
  if (!names_equal(entry.name, name)) return std::nullopt;
  return FoundCategory{*place.position, std::move(entry)};
}

ListFind category_position(const MemorizedList& list, std::string_view name) {
  return list.findListEntry(name, EntryKind::Category);
}

int category_count(const MemorizedList& list) {
  int count = 0;
  // Walks the whole list, so the cost grows with the number of categories.
  for (auto at = list.firstListEntry(EntryKind::Category); at; at = list.stepListEntry(*at, 1, EntryKind::Category))
    ++count;
  return count;
}

std::optional<ListPosition> category_at(const MemorizedList& list, int index) {
  const std::optional<ListPosition> first = list.firstListEntry(EntryKind::Category);
  if (!first || index < 0) return std::nullopt;
  // Steps count from the first category, so index 0 needs none.
  return index == 0 ? first : list.stepListEntry(*first, index, EntryKind::Category);
}

CategoryEntry category_entry(const MemorizedList& list, ListPosition position) {
  return CategoryEntry::decode(list.entryAt(position));
}

bool save_category(MemorizedList& list, const CategoryEntry& entry, std::optional<ListPosition> replaced) {
  const std::vector<std::uint8_t> bytes = entry.encode();
  return (replaced ? list.replaceListEntry(*replaced, bytes) : list.insertListEntry(bytes)).has_value();
}

}  // namespace kestril
