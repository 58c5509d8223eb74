#pragma once
// The confirmations the transaction forms share. With "Request
// confirmation" off none is shown and each answers to go ahead.
#include "register/fields/entry_options.h"
#include "shell/framework/window_ring.h"

namespace kestril {

enum class LeaveChoice {
  Save,             // Yes
  Discard,          // No
  ReturnToEditing,  // Cancel
};

// When `warningDue` is set (the transaction is reconciled and one of its
// amount or cleared fields changed): "W A R N I N G" about changing a
// cleared (X) item, once; `warningDue` is then reset. Not shown, and
// `warningDue` kept, while confirmations are off.
void warnAboutClearedItem(WindowRing& ring, const EntryOptions& options, bool& warningDue);

// The cleared-item warning when due, then "Leaving Transaction" with Yes,
// No and Cancel. Save when confirmations are off.
[[nodiscard]] LeaveChoice confirmLeave(WindowRing& ring, const EntryOptions& options, bool& warningDue);

// The cleared-item warning when due, then "Deleting Transaction" with Yes
// and No: true for Yes, and when confirmations are off.
[[nodiscard]] bool confirmDelete(WindowRing& ring, const EntryOptions& options, bool& warningDue);

}  // namespace kestril
