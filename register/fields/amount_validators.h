#pragma once
// Validators of amount fields. Each reads the field's text (amount.h),
// stores the value in the Amount it was made with, rewrites the text in its
// canonical form and fits the mask's separators to it, or shows
// "Invalid Amount" and keeps the user in the field. A text too long to read
// (ten or more digits after the leading zeros, so $10,000,000.00 or more) is
// refused with "Maximum amount is $9,999,999.99".
//
// REQUIRES (all): the values and fields named outlive the form.
#include <functional>
#include <string>

#include "common/amount.h"
#include "register/fields/amount_keys.h"
#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// The text the payment column (`payment`) or the deposit column holds for
// `amount`: its magnitude in the column of its sign, nothing in the other.
[[nodiscard]] std::string amountColumnText(Amount amount, bool payment);

// The register's payment and deposit columns; either one validates the
// pair. An empty column (blanks and zeros) is cleared and the partner is
// read instead; both empty give 0. `amount` becomes minus the payment or
// plus the deposit. A column that still holds amountColumnText of `amount`
// keeps it, so that a stored amount too large for the field (its dollars
// shown as overflow marks) is not read back as its cents alone. `changed`,
// when given, is called after `amount` took a different value
// (reconciliation keeps its totals with it).
[[nodiscard]] FieldValidator makeRegisterAmountValidator(WindowRing& ring, AmountColumns columns, Amount& amount,
                                                         std::function<void()> changed = {});

// The check's amount in words: the field it is written into, and the
// writer of the words at a width.
struct AmountInWords {
  int field = 0;
  std::function<std::string(Amount, int width)> write;
};
inline constexpr int kAmountInWordsWidth = 59;

// The check amount field's text for `amount`: empty for 0.
[[nodiscard]] std::string checkAmountText(Amount amount);

// The check amount of the write-checks form: empty gives 0; a negative
// value is refused with "Please enter a valid amount.". The words field is
// emptied for 0 and written otherwise.
[[nodiscard]] FieldValidator makeCheckAmountValidator(WindowRing& ring, Amount& amount, AmountInWords words);

// Opening and ending balances and the other signed amounts: the text is
// rewritten at kSignedAmountTextWidth. A zero value leaves the field blank.
inline constexpr int kSignedAmountTextWidth = 12;
[[nodiscard]] FieldValidator makeSignedAmountValidator(WindowRing& ring, Amount& amount);

}  // namespace kestril
