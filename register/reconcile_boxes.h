#pragma once
// The dialog and the boxes of reconciliation: the statement's ending
// balance, the difference that remains at End Recon, the balance
// adjustment, the end, and the I/O error that halts it.
#include <cstdint>

#include "common/amount.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// The largest difference a balance adjustment may make up ($10,000,000.00).
inline constexpr Amount kLargestAdjustment = 1'000'000'000;

// "Ending Bank Balance": "Ending balance from bank statement:" with the
// amount field, starting with `statementBalance` unless it is 0. OK stores
// the value typed there and answers true; Cancel and Esc answer false.
[[nodiscard]] bool ask_statement_balance(WindowRing& windows, Amount& statementBalance);

enum class OutOfBalanceChoice : std::uint8_t {
  BackToRegister,  // Cancel, Esc
  Quit,            // the marks and the statement balance stay for next time
  Adjust,          // OK
};

// "Out of Balance" for a non-zero `difference` (the cleared total less
// the statement's balance). REQUIRES: |difference| <= kLargestAdjustment.
[[nodiscard]] OutOfBalanceChoice ask_out_of_balance(WindowRing& windows, Amount difference);

// The refusal of a difference beyond kLargestAdjustment.
void tell_difference_too_large(WindowRing& windows);

// "Adding Balance Adjustment": true for OK.
[[nodiscard]] bool confirm_balance_adjustment(WindowRing& windows, Amount difference);

// "Reconcile Complete", which says so when an adjustment was added: true
// for Print.
[[nodiscard]] bool reconcile_complete(WindowRing& windows, bool adjusted);

// "Reconcile halted due to I/O error.".
void tell_reconcile_halted(WindowRing& windows);

}  // namespace kestril
