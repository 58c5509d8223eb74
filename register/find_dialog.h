#pragma once
// "Transaction to Find": a register row to fill in with what to look for
// (number, payee, payment or deposit, cleared mark, memo), and the way to
// look: "Prev" (Enter, Ctrl+P) toward earlier transactions, "Next"
// (Ctrl+N) toward later ones.
#include <cstdint>
#include <optional>
#include <string>

#include "register/category_context.h"
#include "register/rules/find_criteria.h"

namespace kestril {

// What the dialog's fields held when it was last left, shown again the
// next time.
struct FindDialogTexts {
  std::string number, payee, payment, cleared, deposit, memo;
};

struct FindRequest {
  FindCriteria criteria;
  int direction = -1;
};

// The criteria of the fields: every text compiled (an empty field matches
// anything), the amount when not zero (a payment negative), the cleared
// mark "*", "." or "X" when one is typed; any date. With `toPrintOnly`
// only checks to print take part.
[[nodiscard]] FindCriteria find_criteria_of(const FindDialogTexts& texts, Amount amount, bool toPrintOnly);

// Runs the dialog; nothing for Esc. The Num field steps from and sets
// `lastCheckNumber` as the register's does; Ctrl+C recalls an @Category
// into the memo.
[[nodiscard]] std::optional<FindRequest> run_find_dialog(CategoryContext& categories, std::int32_t& lastCheckNumber,
                                                         FindDialogTexts& texts, bool toPrintOnly);

}  // namespace kestril
