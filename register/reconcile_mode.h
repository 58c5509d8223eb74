#pragma once
// The register's reconcile mode: the fields it adds to the register line's
// form (the bank's balance in the summary and the buttons "End Recon",
// "Next" and "Prev"), the summary drawn below the rows, and the buttons'
// work but End Recon's.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "common/amount.h"
#include "register/register_session.h"
#include "register/rules/reconcile_totals.h"
#include "shell/framework/field_table.h"
#include "shell/framework/window.h"

namespace kestril {

namespace reconcilefield {
inline constexpr int BankBalance = 9;
inline constexpr int EndRecon = 10;
inline constexpr int Next = 11;
inline constexpr int Prev = 12;
}  // namespace reconcilefield

// What reconciliation keeps: the statement's ending balance for the whole
// run (0: none known), the totals while the register reconciles, and
// whether this reconciliation added a balance adjustment.
struct ReconcileState {
  Amount statementBalance = 0;
  ReconcileTally tally;
  bool adjusted = false;
};

// The fields after the line's Accept button, at the places of the screen
// with `rows` rows; `balanceChanged` follows an edit of the bank's balance.
[[nodiscard]] std::vector<FieldSpec> reconcileFields(WindowRing& windows, ReconcileState& state, int rows,
                                                     std::function<void()> balanceChanged);

// Shows the statement balance in its field of the summary.
void showStatementBalance(Form& form, Amount statementBalance);

// Draws the summary below the balance line, and the bank balance's field on it.
void drawReconcileSummary(RegisterSession& session, Window& window);

// The next or previous transaction not reconciled from `start` (+1 or -1
// as `direction`), by Find's search: on round from the other end, `start`
// looked at last, N + 1 counting as the new transaction. Nothing when
// every transaction is reconciled.
[[nodiscard]] std::optional<std::size_t> findNotReconciled(OpenAccount& account, std::size_t start, int direction);

// The first transaction not reconciled; the new transaction when every one is.
[[nodiscard]] std::size_t firstNotReconciled(RegisterEngine& engine);

// "Next" and "Prev": the next or previous transaction not reconciled
// becomes current (the line left first), the cursor in its cleared field.
// `endRecon` runs for "End Recon". PassOn for other events.
[[nodiscard]] EventAnswer handleReconcileButtons(RegisterSession& session, Window& window, const Event& event,
                                                 const std::function<void()>& endRecon);

}  // namespace kestril
