#pragma once
// The @Categories of an account: the entries of kind 1 of its memorized
// list, kept in name order (names compare with compare_names). Every
// change goes through the list, which marks itself changed so that it is
// written when the account is closed.
#include <optional>
#include <string_view>

#include "storage/memorized_list.h"
#include "storage/memorized_list_entries.h"

namespace kestril {

struct FoundCategory {
  ListPosition position = 0;
  CategoryEntry entry;
};

// The category of exactly that name (case and surrounding blanks aside).
[[nodiscard]] std::optional<FoundCategory> find_category(const MemorizedList& list, std::string_view name);

// The first category whose name compares equal or greater, and its index
// among the categories; the last one when all compare smaller; none (index
// -1) without categories. Where the category list opens at a name.
[[nodiscard]] ListFind category_position(const MemorizedList& list, std::string_view name);

[[nodiscard]] int category_count(const MemorizedList& list);
// The category with index `index` (from 0) in name order.
[[nodiscard]] std::optional<ListPosition> category_at(const MemorizedList& list, int index);
[[nodiscard]] CategoryEntry category_entry(const MemorizedList& list, ListPosition position);

// Puts `entry` in its place by name, in place of the category at
// `replaced` when one is given. False, and the list as it was, when the
// entry does not fit ("@Category list is full.").
[[nodiscard]] bool save_category(MemorizedList& list, const CategoryEntry& entry,
                                 std::optional<ListPosition> replaced = std::nullopt);

}  // namespace kestril
