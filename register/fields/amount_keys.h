#pragma once
// Key handlers of amount fields. Each edits the field's text itself, so
// that the separator slots of the mask (amount_mask.h) are recomputed after
// every change: digits go in at the cursor (replacing a selection),
// Backspace and Del delete, and the cursor keys go to the edit control.
// The step keys "+", "=", "-" and "_" never reach the text: a form that
// gives them a meaning handles them before calling these handlers. Digits
// fill the amount from the cents side ("300" is 3.00); a point typed at the
// end ends the dollars instead: the text gets two zero cents, which the
// next digits replace ("300." is 300.00, "12.5" is 12.50), and Backspace
// takes them back one by one, then the point. Other printable characters
// are dropped, so the text holds digits only (and "-" in signed fields).
#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// The payment and deposit fields of a form: partners, of which at most one
// holds an amount.
struct AmountColumns {
  int payment = 0;
  int deposit = 0;
};

enum class AmountKeyEffect {
  PassOn,   // not an editing key: the edit control has it
  Edited,   // the text or the cursor changed
  Refused,  // an editing key that could not act (no room, nothing to delete)
  Dropped,  // a key amount fields do not take
};

// What the digit handler does with `key` to the field. In the register
// mask, a digit typed into eight digits (nothing selected) opens the comma
// slot for a ninth digit. A digit typed into a text that starts with "-0"
// drops the zeros behind the "-" while more than two digits are left.
AmountKeyEffect applyAmountKey(Field& field, keys::KeyCode key);

// The digit handler of the check, split, budget and balance amounts.
// A refused key beeps, as the edit control would.
[[nodiscard]] KeyHandler makeAmountDigitHandler(WindowRing& ring);

// The digit handler with the minus key of signed amount fields: "-" with
// the whole text selected makes it "-00" (minus zero) with the cursor at its
// end, so that the digits typed next replace its zeros: "-" and 500 give
// "-500", minus five dollars. With the cursor at the front of a text that
// has room and no sign yet "-" is put in front and the cursor stands behind
// it. Elsewhere "-" is dropped.
[[nodiscard]] KeyHandler makeSignedAmountKeyHandler(WindowRing& ring);

// The handler of the register's payment and deposit fields: the digit
// handler, and after every key that leaves this column non-empty (not just
// blanks and zeros) the partner column's text, when it has one, is emptied
// and redrawn.
[[nodiscard]] KeyHandler makeRegisterAmountKeyHandler(WindowRing& ring, AmountColumns columns);

}  // namespace kestril
