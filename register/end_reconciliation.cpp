#include "register/end_reconciliation.h"

#include <cstdlib>

#include "register/leave_line.h"
#include "register/line_recording.h"
#include "register/reconcile_boxes.h"
#include "register/reconcile_marking.h"
#include "register/register_view.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/status_box.h"

namespace kestril {

namespace {

constexpr std::string_view kUpdatingClearedItems = "Updating Cleared Items";

// The line is left as for any move; a new transaction on the blank line
// with its cleared field marked is recorded, otherwise the current
// transaction is loaded again. False after a failure, which was told.
bool settleLine(RegisterSession& s, Window& window) {
  const LeaveResult left = leaveCurrentLine(s, window, LeaveTrigger::Move);
  if (!left.proceed) return false;
  const std::optional<ClearedItem> pending = s.engine.unrecordedNewLine();
  if (!pending || pending->status == ClearedStatus::NotCleared) {
    showPosition(s, window, left.position);
    return true;
  }
  const std::size_t position = s.engine.newPosition();
  showPosition(s, window, position);
  const RecordOutcome outcome = recordLine(s.engine, *window.form, s.line, position);
  if (!outcome.success) {
    tell_reconcile_halted(s.context.windows);
    return false;
  }
  showPosition(s, window, outcome.position);
  return true;
}

// Records the balance adjustment that makes up `difference`: today, "*",
// the amount that brings the cleared total to the bank's balance. The
// totals are then computed afresh and the register shows it.
bool recordAdjustment(RegisterSession& s, Window& window, ReconcileState& state, Amount difference) {
  RegisterEngine& engine = s.engine;
  // Not the line's transaction: the totals are computed afresh after it.
  engine.reconcileWith(nullptr);
  const RecordOutcome outcome = engine.record_transaction({.date = s.context.today,
                                                           .amount = -difference,
                                                           .payee = std::string(kBalanceAdjustmentPayee),
                                                           .cleared = ClearedStatus::Cleared},
                                                          engine.newPosition(), true);
  engine.reconcileWith(&state.tally);
  state.tally.recompute(engine.account().index(), engine.unrecordedNewLine());
  if (!outcome.success) return false;
  state.adjusted = true;
  showPosition(s, window, outcome.position);
  return true;
}

enum class Settled : std::uint8_t { Balanced, BackToRegister, Quit, AdjustmentFailed };

Settled settleDifference(RegisterSession& s, Window& window, ReconcileState& state) {
  const Amount difference = state.tally.totals().difference(state.statementBalance);
  if (difference == 0) return Settled::Balanced;
  WindowRing& windows = s.context.windows;
  if (std::abs(static_cast<std::int64_t>(difference)) > kLargestAdjustment) {
    tell_difference_too_large(windows);
    return Settled::BackToRegister;
  }
  switch (ask_out_of_balance(windows, difference)) {
    case OutOfBalanceChoice::BackToRegister: return Settled::BackToRegister;
    case OutOfBalanceChoice::Quit: return Settled::Quit;
    case OutOfBalanceChoice::Adjust: break;
  }
  if (!confirm_balance_adjustment(windows, difference)) return Settled::BackToRegister;
  return recordAdjustment(s, window, state, difference) ? Settled::Balanced : Settled::AdjustmentFailed;
}

// Every "*" becomes "X" under "Updating Cleared Items"; the totals and the
// register follow. False after a failure, which was told.
bool markClearedItems(const EndReconciliation& end) {
  RegisterSession& s = end.session;
  WindowRing& windows = s.context.windows;
  openStatusBox(windows, buttonset::None, kUpdatingClearedItems, {});
  const MarkingResult result = mark_cleared_items(s.engine.account(), end.headerCommitsOn);
  closeStatusBox(windows);
  end.state.tally.recompute(s.engine.account().index(), s.engine.unrecordedNewLine());
  showPosition(s, end.window, s.current());
  if (result == MarkingResult::Failed) {
    tell_reconcile_halted(windows);
    return false;
  }
  return true;
}

}  // namespace

bool end_reconciliation(const EndReconciliation& end) {
  RegisterSession& s = end.session;
  if (!settleLine(s, end.window)) return false;
  switch (settleDifference(s, end.window, end.state)) {
    case Settled::Balanced: break;
    case Settled::BackToRegister: return false;
    case Settled::Quit:
    case Settled::AdjustmentFailed: return true;
  }
  if (!markClearedItems(end)) return false;
  if (reconcile_complete(s.context.windows, end.state.adjusted) && end.printReport) end.printReport();
  end.state.statementBalance = 0;
  return true;
}

}  // namespace kestril
