#pragma once
// Memorize Transaction (Ctrl+M) and Recall Transaction (Ctrl+T) on the
// register line.
#include <optional>

#include "register/category_context.h"
#include "shell/framework/recording_status.h"
#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

// Stores an entry built from a form (none: it held nothing):
// "Transaction Empty" for none, the confirmation, Replace or Add when the
// form's recalled `link` is still in the list, "MEMORIZING" on `status`,
// "Memorized list is full." when it does not fit. The stored entry becomes
// the link.
void memorize_entry(MemorizedContext& context, RecordingStatus& status, const std::optional<MemorizedEntry>& entry,
                    std::optional<MemorizedEntry>& link);

// Stores the line as a memorized transaction: "Transaction Empty" when it
// holds nothing, the confirmation, Replace or Add when the line has a
// recalled link, "Memorized list is full." when it does not fit. The new
// entry becomes the line's recalled link.
void memorize_transaction(RegisterSession& session, Window& window, MemorizedContext& context);

// The "Memorized Transactions" list opened at the payee; the chosen entry
// fills the line (apply_memorized_entry) and becomes its recalled link.
void recall_transaction(RegisterSession& session, Window& window, MemorizedContext& context);

// Fills the register line from `entry`: payee, amount, cleared mark and
// memo where the entry has them; the cursor goes to the first field the
// entry left open. The date and the check number stay.
void apply_memorized_entry(RegisterSession& session, Window& window, const MemorizedEntry& entry);

}  // namespace kestril
