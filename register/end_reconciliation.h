#pragma once
// End Recon: the pending line recorded, the difference settled (Out of
// Balance, the balance adjustment), the cleared items marked and
// "Reconcile Complete".
#include <functional>

#include "register/reconcile_mode.h"
#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

inline constexpr std::string_view kBalanceAdjustmentPayee = "Balance Adjustment";

struct EndReconciliation {
  RegisterSession& session;
  Window& window;  // the register's, in reconcile mode
  ReconcileState& state;
  bool& headerCommitsOn;  // the commit policy's switch, off while marking
  std::function<void()> printReport;
};

// True when reconcile mode is to end: after Quit in "Out of Balance" (the
// marks and the statement balance stay), after a balance adjustment that
// could not be recorded, and after a completed reconciliation (the
// statement balance is then forgotten). False keeps the register
// reconciling: the user went back, the difference is too large, or
// reading or writing failed ("Reconcile halted due to I/O error.").
[[nodiscard]] bool end_reconciliation(const EndReconciliation& end);

}  // namespace kestril
