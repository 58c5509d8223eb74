#pragma once
// The reconciliation summary below the register's rows in reconcile mode:
// what was reconciled before, the items cleared this time, the total, the
// bank's balance (an edit field of the register's form) and the
// difference.
#include "platform/desktop/desktop.h"
#include "register/rules/reconcile_totals.h"

namespace kestril::reconcilesummary {

// Units from the top left corner of the summary area.
inline constexpr int kLines = 5;
inline constexpr int kBankBalanceX = 6300;
inline constexpr int kBankBalanceY = 440;

}  // namespace kestril::reconcilesummary

namespace kestril {

// Draws the summary into the area of `width` units at (`left`, `top`),
// labels in the highlight colour. The area is cleared first, the place of
// the statement's balance too: that is the form's field, which the caller
// draws again. `statementBalance` gives the difference.
void draw_reconcile_summary(Desktop& desktop, int left, int top, int width, const ReconcileTotals& totals,
                            Amount statementBalance);

}  // namespace kestril
