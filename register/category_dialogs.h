#pragma once
// The dialogs that add, change and memorize @Categories. Each saved change
// shows "MEMORIZING" and sounds the three tones; a list with no room left
// says "@Category list is full." and nothing changes.
#include <string_view>

#include "register/category_context.h"

namespace kestril {

// "Adding @Category NAME": the description of a new category. True once
// the category is in the list; false for Cancel and for a full list.
[[nodiscard]] bool add_category(CategoryContext& context, std::string_view name);

// "Editing @Category NAME": a new description for the category at
// `position`, which keeps its flags. True once saved.
[[nodiscard]] bool edit_category(CategoryContext& context, ListPosition position);

// "Memorize @Category": a name and a description; a category of that name
// is replaced.
void memorize_category(CategoryContext& context);

// "Deleting @Category": asks when confirmations are on, then removes the
// category at `position` with the falling tones. True once removed.
[[nodiscard]] bool delete_category(CategoryContext& context, ListPosition position);

}  // namespace kestril
