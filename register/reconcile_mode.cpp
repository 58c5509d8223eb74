/*
 * Adds the reconciliation controls to the register window and runs them. A balance typed into the
 * field is stored in the ReconcileState by the validator, which then calls back so that the
 * summary can be brought up to date. Next and Prev leave the current line, search the index for a
 * transaction not yet reconciled and show it; End Recon is handed to the caller's function.
 */
#include "register/reconcile_mode.h"

#include <string>

#include "common/edit_mask.h"
#include "register/fields/amount_keys.h"
#include "register/fields/amount_mask.h"
#include "register/fields/amount_validators.h"
#include "register/fields/field_access.h"
#include "register/leave_line.h"
#include "register/reconcile_summary.h"
#include "register/register_layout.h"
#include "register/register_view.h"
#include "register/rules/register_search_source.h"
#include "register/rules/transaction_search.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

using namespace registerlayout;

constexpr int kButtonHeight = 345;

// No hot key is given in the spec; isButton gets the key from the finished control through
// buttonKey.
FieldSpec button(int x, int width, std::string label) {
  return {
      .kind = ControlKind::PushButton, .rect = {x, lineY(kButtonLine), width, kButtonHeight}, .text = std::move(label)};
}

// The statement balance is stored by the field's validator; the summary follows.
FieldValidator bankBalanceValidator(WindowRing& windows, ReconcileState& state, std::function<void()> changed) {
  // The validator keeps hold of state.statementBalance, so the state must outlive the form.
  return [validate = makeSignedAmountValidator(windows, state.statementBalance), changed = std::move(changed)](
             Form& form, Field& field) {
    // The callback runs after a successful check, when the new balance is already stored; a
    // refused text leaves the summary alone.
    if (!validate(form, field)) return false;
    changed();
    return true;
  };
}

// The button pressed: its command, or its key (Alt and its first letter,
// which a click on it becomes too).
// The search looks at the index alone: it is never stopped and reads nothing.
class IndexOnlyWatch : public SearchWatch {
 public:
  bool goOn() override { return true; }
  void unreadable(std::size_t) override {}
};

// A press arrives in one of two shapes: a command carrying the control's handle, or a key equal to
// the button's own.
bool isButton(const Window& window, const Event& event, int field) {
  const Control& button = window.form->field(field).control;
  if (event.kind == EventKind::Command) return event.command == window.form->field(field).controlHandle;
  return event.kind == EventKind::Key && event.code == buttonKey(button);
}

}  // namespace

// The order must match the indexes in reconcilefield, by which the balance and the buttons are
// looked up. `rows` sets how far down the balance field sits.
std::vector<FieldSpec> reconcileFields(WindowRing& windows, ReconcileState& state, int rows,
                                       std::function<void()> balanceChanged) {
  const std::string_view mask = editmask::kLongAmount;
  return {{.kind = ControlKind::EditField,
           .rect = {reconcilesummary::kBankBalanceX, lineY(summaryLine(rows)) + reconcilesummary::kBankBalanceY,
                    static_cast<int>(mask.size()) * kUnitsPerColumn, kUnitsPerRow},
           .mask = std::string(mask),
           .rightAligned = true,
           .validator = bankBalanceValidator(windows, state, std::move(balanceChanged)),
           .keyHandler = makeSignedAmountKeyHandler(windows)},
          button(800, 1200, "End Recon"),
          button(3100, 700, "Next"),
          button(4700, 700, "Prev")};
}

void showStatementBalance(Form& form, Amount statementBalance) {
  Field& field = form.field(reconcilefield::BankBalance);
  setFieldText(field, format_amount_text(statementBalance, kSignedAmountTextWidth));
  // Follows the change of text, since the comma places depend on the digits now in the field.
  updateCommaSlots(field);
}

void drawReconcileSummary(RegisterSession& s, Window& window) {
  // Does nothing outside reconciliation, so it can be called on any redraw.
  if (!s.reconcile) return;
  draw_reconcile_summary(s.context.desktop, window.inner.x, window.inner.y + lineY(summaryLine(s.rows)), kClientWidth,
                         s.reconcile->tally.totals(), s.reconcile->statementBalance);
  // Drawn after the summary, whose area the field lies in; the other way round the summary could
  // cover it.
  s.context.windows.drawField(window, reconcilefield::BankBalance);
}

// Gives none for any end of the search other than a hit, so callers need their own place to fall
// back to.
std::optional<std::size_t> findNotReconciled(OpenAccount& account, std::size_t start, int direction) {
  FindCriteria criteria;
  criteria.cleared = ClearedCriterion::NotReconciled;
  RegisterSearchSource source(account);
  IndexOnlyWatch watch;
  const SearchResult found = search(criteria, start, direction, source, watch);
  if (found.end != SearchResult::End::Found) return std::nullopt;
  return found.position;
}

// Falls back to the new-transaction position when nothing is left to reconcile.
std::size_t firstNotReconciled(RegisterEngine& engine) {
  return findNotReconciled(engine.account(), engine.newPosition(), +1).value_or(engine.newPosition());
}

EventAnswer handleReconcileButtons(RegisterSession& s, Window& window, const Event& event,
                                   const std::function<void()>& endRecon) {
  if (isButton(window, event, reconcilefield::EndRecon)) {
    // The current line is not left here; that is up to `endRecon`.
    endRecon();
    return EventAnswer::Consumed;
  }
  const int direction =
      isButton(window, event, reconcilefield::Next) ? +1 : (isButton(window, event, reconcilefield::Prev) ? -1 : 0);
  // Neither Next nor Prev: the event belongs to someone else.
  if (direction == 0) return EventAnswer::PassOn;
  const LeaveResult left = leaveCurrentLine(s, window, LeaveTrigger::Move);
  // The line refused to be left, so the cursor stays; the press still counts as handled.
  if (!left.proceed) return EventAnswer::Consumed;
  // The search starts from the position that leaving reports, not from one read earlier, which
  // storing the line could have made out of date.
  const std::optional<std::size_t> found = findNotReconciled(s.engine.account(), left.position, direction);
  // Set before showing the position, so that the cursor arrives in the cleared column, ready to
  // mark. Without a hit the line just left is shown again.
  window.form->current = linefield::Cleared;
  showPosition(s, window, found.value_or(left.position));
  return EventAnswer::Consumed;
}

}  // namespace kestril
