#pragma once
// "Execute Transaction Group..." from the register: every memorized
// transaction of a group entered on one date, for the user to review.
#include <optional>

#include "register/category_context.h"
#include "register/register_engine.h"
#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

// The group to execute and the date of its transactions.
struct GroupRun {
  int number = 0;
  PackedDate date = 0;
};
// The group list ("... to Execute"), "Group Empty" for a group without
// members, then "Transaction Group Date" (the group's next date or
// today); none when the user ended it.
[[nodiscard]] std::optional<GroupRun> choose_group_run(MemorizedContext& context, const PackedDate& today);

struct GroupEntered {
  std::size_t entered = 0;  // members recorded
  std::size_t members = 0;
  std::size_t lowest = 0;  // the lowest register position one of them went to
  bool complete = false;   // all recorded and committed: the group's date moved on
};
// Records each member of the group in list order as a new transaction on
// the run's date; when all are recorded the group's date moves on, else
// the user is told how many were entered.
[[nodiscard]] GroupEntered enter_group(RegisterEngine& engine, MemorizedContext& context, const GroupRun& run);

// "Transaction Group Entered", asking to review the transactions above or
// below the box, at height `y`.
void tell_group_entered(WindowRing& ring, bool above, int y);

// Chooses a group and its date ("Transaction Group Date"), then records
// each member in list order as a new transaction on that date: a check
// (type Chk) as a check to print with its address, the others as
// payments and deposits, split lines with them. When all are recorded the
// group's date moves on (advance_group) and the register shows them with
// "Transaction Group Entered". A recording that fails stops the rest and
// says how many were entered; the group keeps its date then.
void execute_group(RegisterSession& session, Window& window, MemorizedContext& context);

}  // namespace kestril
