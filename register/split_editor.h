#pragma once
// The "Split Transaction" editor: the split lines of the current
// transaction of a form, edited in a copy that becomes the form's only when
// the editor is accepted. Sixteen lines, six in view; lines 1 to 15 are
// typed, and the first empty line after the used ones shows what is left of
// the transaction amount (line 16 never shows anything else). In total mode
// the lines set the transaction amount instead.
#include <functional>
#include <optional>

#include "register/category_context.h"
#include "register/rules/split_table.h"

namespace kestril {

struct SplitOpening {
  SplitTable table;  // REQUIRES: its lines are held
  Amount transactionAmount = 0;
  int sign = -1;  // of the lines: -1 for a payment, +1 for a deposit
  bool totalMode = false;
  // Total mode: called with the new transaction amount whenever a line's
  // amount changes it, so that the form shows it at once.
  std::function<void(Amount)> totalChanged;
};

struct SplitOutcome {
  enum class End : std::uint8_t {
    Accepted,   // Enter, OK, or Yes to "Leaving Split": `table` is the form's now
    Discarded,  // No to "Leaving Split": the edits are gone
    Closed,     // Esc with nothing changed
  };
  End end = End::Closed;
  SplitTable table;              // the accepted lines, closed up
  Amount transactionAmount = 0;  // as the lines left it
};

// Runs the editor. The memos are checked for their @Categories as the
// register's memo is, and Ctrl+C recalls a category into them. After a
// discarded total mode the form's amount is given back through
// totalChanged.
[[nodiscard]] SplitOutcome run_split_editor(CategoryContext& categories, const SplitOpening& opening);

}  // namespace kestril
