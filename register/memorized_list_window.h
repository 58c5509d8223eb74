#pragma once
// "Memorized Transactions": the list of the account's memorized
// transactions, sorted by description and memo, to recall one from or to
// assign them to a transaction group; with Delete and Print.
#include <optional>
#include <string>
#include <string_view>

#include "register/category_context.h"

namespace kestril {

inline constexpr std::string_view kMemorizedListEmpty = "Memorized list is empty.";

// The list opened at the first entry whose description compares equal or
// greater than `startName`, up to seven entries above it. The entry chosen
// with Enter, the space bar or a double click; none for Esc. A list that
// is or becomes empty says "Memorized list is empty." and gives none.
[[nodiscard]] std::optional<ListPosition> recall_from_list(MemorizedContext& context, std::string_view startName);

enum class AssignmentEnd : std::uint8_t { Kept, Cancelled, Empty };
// The list titled `title` for assigning transactions to group `number`:
// the space bar toggles the current one, "+" or "=" assigns it, "-" or "_"
// unassigns it. Enter keeps the assignments (with a tone when the group
// has members), Esc undoes every one made here. An empty list says so in
// "Memorized List is Empty" and is Empty.
[[nodiscard]] AssignmentEnd assign_from_list(MemorizedContext& context, int number, const std::string& title);

// The line of the entry at `position`: description, split mark, memo,
// cleared mark, amount, type and group.
[[nodiscard]] std::string memorized_list_line(const MemorizedList& list, ListPosition position);
inline constexpr std::string_view kMemorizedListHeading =
    "Description         Split    Memo             Clr    Amt   Type Grp";

}  // namespace kestril
