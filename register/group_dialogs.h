#pragma once
// The transaction group dialogs: the list of the nine groups to choose
// one from, and "Set Up Transaction Group..." (describe a group, then
// assign memorized transactions to it).
#include <optional>

#include "common/packed_date.h"
#include "register/category_context.h"

namespace kestril {

enum class GroupListPurpose : std::uint8_t { Modify, Execute };

// "Select Transaction Group to Modify" (with Delete, which undefines the
// chosen group after asking) or "... to Execute": the group chosen with
// OK, none for Cancel.
[[nodiscard]] std::optional<int> choose_group(MemorizedContext& context, GroupListPurpose purpose);

// Choose a group, describe it in "Describe Group N", then assign
// memorized transactions to it; a group left without members, name and
// date is undefined again.
void setup_groups(MemorizedContext& context, const PackedDate& today);

}  // namespace kestril
