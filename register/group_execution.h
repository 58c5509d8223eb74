#pragma once
// "Execute Transaction Group..." from the register: every memorized
// transaction of a group entered on one date, for the user to review.
#include "register/memorized_context.h"
#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

// Chooses a group and its date ("Transaction Group Date"), then records
// each member in list order as a new transaction on that date: a check
// (type Chk) as a check to print with its address, the others as
// payments and deposits, split lines with them. When all are recorded the
// group's date moves on (advance_group) and the register shows them with
// "Transaction Group Entered". A recording that fails stops the rest and
// says how many were entered; the group keeps its date then.
void execute_group(RegisterSession& session, Window& window, MemorizedContext& context);

}  // namespace kestril
