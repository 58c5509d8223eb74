#pragma once
// "Memorized @Categories": the list of the account's categories with their
// descriptions, to choose one from, and to edit, print or delete them.
#include <optional>
#include <string_view>

#include "register/category_context.h"
#include "storage/memorized_list_entries.h"

namespace kestril {

// Opens the list at the first category whose name compares equal to or
// greater than `startName`. The category chosen with OK (Enter, or a line
// chosen with the space bar or a double click); none for Cancel. A list
// without categories says "@Category list is empty." and gives none, and so
// does a list whose last category was deleted.
[[nodiscard]] std::optional<CategoryEntry> category_list(CategoryContext& context, std::string_view startName);

}  // namespace kestril
