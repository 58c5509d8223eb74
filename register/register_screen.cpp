/*
 * Opens and closes the register window in normal and reconcile mode and ties it to the session of
 * the open account. Both ways of opening go through openWindow, which places the current row,
 * builds and loads the form, and gives the window its callbacks. Those callbacks share ownership
 * of the session, which can outlast the window and is made anew once another account is opened.
 * Closing can be refused while the line is being left, so callers check the result before going
 * on. The reconcile state belongs to the screen, and session and engine point to it only during
 * reconciliation.
 */
#include "register/register_screen.h"

#include <memory>

#include "register/end_reconciliation.h"
#include "register/fields/confirmations.h"
#include "register/fields/signal_tones.h"
#include "register/leave_line.h"
#include "register/memo_category_check.h"
#include "register/reconcile_boxes.h"
#include "register/reconciliation_printout.h"
#include "register/register_keys.h"
#include "register/register_layout.h"
#include "register/register_rows.h"
#include "register/register_view.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "shell/framework/not_available.h"

namespace kestril {

namespace {

using namespace registerlayout;

constexpr std::string_view kNoAccountTitle = "(No Account)";
constexpr std::string_view kCouldNotDelete = "Could not delete item.";
// The window covers the desktop below the menu bar. Given this rectangle,
// the title bar and frame put its client area at column 1, row 3, so that
// every row and field of it lies on whole cells.
constexpr Rect kRegisterRect = {38, 332, kClientWidth, lineY(kClientLines)};

// The closing argument of windows that close before the account does
// (closeWindow asks with 1, closeAllWindows otherwise with 0).
constexpr int kAccountClosing = 2;

// Closing leaves the line first (unless a recovery abandoned it) and
// remembers where the register stood.
bool closeRegister(RegisterSession& s, Window& window, int argument) {
  const LeaveTrigger trigger = argument == kAccountClosing ? LeaveTrigger::AccountClosing : LeaveTrigger::Move;
  if (!s.abandoned && !leaveCurrentLine(s, window, trigger).proceed) return false;
  // Reached only when the line was left or abandoned, so a refused close does not change the
  // remembered position.
  s.engine.rememberedRegisterPosition = s.current();
  return true;
}

}  // namespace

// Clears accountChanged once it has acted on it, so code that needs to know whether the session is
// from an earlier account must look at the flag before calling this.
RegisterSession& RegisterScreen::session() {
  if (!session_ || context_.accounts.accountChanged) {
    session_ = std::make_shared<RegisterSession>(context_, window_);
    context_.accounts.accountChanged = false;
  }
  followSettings();
  return *session_;
}

void RegisterScreen::followSettings() {
  if (!session_) return;
  session_->options = {.requestConfirmation = context_.settings.requestConfirmation,
                       .beepOnRecord = context_.settings.beepOnRecord};
}

void RegisterScreen::open() {
  if (!context_.accounts.account.isOpen()) return;
  const std::size_t remembered = session().engine.rememberedRegisterPosition;
  // Zero means no position was remembered. With 20 transactions, a remembered 21 (the new line) or
  // an outdated 25 both lead to the new line.
  const std::size_t position =
      remembered == 0 || remembered > session_->engine.count() ? session_->engine.newPosition() : remembered;
  openWindow(kNormalRows, position, {}, help::kRegister);
}

void RegisterScreen::openReconcile() {
  if (!context_.accounts.account.isOpen()) return;
  RegisterSession& s = session();
  const std::shared_ptr<RegisterSession> shared = session_;
  const std::vector<FieldSpec> fields = reconcileFields(context_.windows, reconcile_, kReconcileRows, [shared] {
    if (shared->window) drawReconcileSummary(*shared, *shared->window);
  });
  openWindow(kReconcileRows, firstNotReconciled(s.engine), fields, help::kReconcileRegister);
  if (!window_) return;
  // Must follow openWindow, which ends by switching the flag off.
  reconcileMode_ = true;
  if (!ask_statement_balance(context_.windows, reconcile_.statementBalance)) {
    leaveReconcileMode();
    return;
  }
  reconcile_.adjusted = false;
  // Attached only once a statement balance was given, so a cancelled box leaves no totals to keep.
  // The tally is then counted afresh from the index and any unrecorded new line.
  s.reconcile = &reconcile_;
  s.engine.reconcileWith(&reconcile_.tally);
  reconcile_.tally.recompute(s.engine.account().index(), s.engine.unrecordedNewLine());
  showStatementBalance(*window_->form, reconcile_.statementBalance);
  window_->form->current = linefield::Cleared;
  showPosition(s, *window_, s.current());
}

void RegisterScreen::openWindow(int rows, std::size_t position, std::span<const FieldSpec> more, int helpNumber) {
  (void)session();  // made, or made anew for another account
  // The callbacks below hold copies of this pointer, so the session and the line the form is bound
  // to stay alive even if session_ is reset or replaced while the window is open.
  const std::shared_ptr<RegisterSession> shared = session_;
  RegisterSession& s = *shared;
  s.abandoned = false;
  s.rows = rows;
  s.top = 0;  // a short register shows its beginning marker
  // Comes after `rows` and `top` are set and before the form is built, whose field positions
  // depend on s.row.
  placeCurrentRow(s, position);

  Form form = makeRegisterLineForm({.ring = context_.windows,
                                    .today = context_.today,
                                    .lastCheckNumber = context_.accounts.account.dataFile().header().lastCheckNumber,
                                    .line = s.line,
                                    .edited =
                                        [shared] {
                                          // Does nothing outside reconcile mode. The form is
                                          // reached through the window because the local `form` is
                                          // moved into it below.
                                          RegisterSession& session = *shared;
                                          if (!session.window || !session.reconcile) return;
                                          session.engine.lineEdited(*session.window->form, session.line);
                                          drawReconcileSummary(session, *session.window);
                                        }},
                                   rowY(s.row), lineY(kButtonLine), more);
  form.field(linefield::Memo).validator = [shared](Form& f, Field& memo) {
    return memo_category_check(shared->categories, f, memo);
  };
  (void)s.engine.load_transaction(form, s.line, s.current());
  (void)context_.windows.createWindow(
      {.owner = &window_,
       .rect = kRegisterRect,
       .title = accountName().empty() ? std::string(kNoAccountTitle) : accountName(),
       .draw = [shared](Window& window) { drawRegisterScreen(*shared, window); },
       .close =
           [this, shared](Window& window, int argument) {
             // A refusal returns before reconciling stops, so the window stays open with its mode
             // and totals intact.
             if (!closeRegister(*shared, window, argument)) return false;
             stopReconciling();
             return true;
           },
       .events =
           [this, shared](Window& window, Event& event) {
             // The reconcile buttons see the event first. End Recon may close this window, so an
             // event they consumed must not reach the register's own handler.
             if (reconcileMode_ &&
                 handleReconcileButtons(*shared, window, event, [this] { endReconcile(); }) == EventAnswer::Consumed)
               return EventAnswer::Consumed;
             return handleRegisterEvent(*shared, window, event);
           },
       .commands = [this](std::int16_t id) { return runCommand(id); },
       .helpNumber = helpNumber,
       .form = std::move(form)});
  reconcileMode_ = false;
}

void RegisterScreen::endReconcile() {
  if (!window_ || !session_) return;
  // A bank balance being typed counts as it stands.
  Form& form = *window_->form;
  Field& balance = form.field(reconcilefield::BankBalance);
  // The field is still current, so its validator is run by hand; if it refuses the text,
  // reconciliation goes on.
  if (form.current == reconcilefield::BankBalance && !balance.validator(form, balance)) return;
  const bool ended = end_reconciliation({.session = *session_,
                                         .window = *window_,
                                         .state = reconcile_,
                                         .headerCommitsOn = context_.headerCommitsOn,
                                         .printReport = [this] { printReconciliationReport(); }});
  if (ended) leaveReconcileMode();
}

// Closing runs the window's close callback, which ends reconcile mode and remembers the position,
// so open() returns to the same transaction. If the close is refused, the register stays in
// reconcile mode.
void RegisterScreen::leaveReconcileMode() {
  if (!context_.windows.closeWindow(&window_)) return;
  open();
}

// Both pointers are cleared because the session can live on after the window, and later edits must
// not reach the tally.
void RegisterScreen::stopReconciling() {
  reconcileMode_ = false;
  if (!session_) return;
  session_->reconcile = nullptr;
  session_->engine.reconcileWith(nullptr);
}

void RegisterScreen::printReconciliationReport() {
  (void)print_reconciliation_report({context_.printEngine, context_.accounts.account, accountName(), context_.today});
}

std::string RegisterScreen::accountName() const {
  const std::string& path = context_.accounts.basePath;
  // Keeps what follows the last backslash or colon: "C:\BOOKS\HOME" and "A:HOME" both give "HOME".
  // Without either, npos + 1 wraps to 0 and the whole path is the name.
  return context_.accounts.account.isOpen() ? path.substr(path.find_last_of("\\:") + 1) : "";
}

// Works in two passes. The first closes every window, but a new line may still be in progress from
// a register closed earlier by a plain move. In that case the register is opened again on that
// line and closed with kAccountClosing, so that the leaving question is asked. The remembered
// position must be set before open(), which reads it.
bool RegisterScreen::closeWindowsBeforeAccountCloses() {
  WindowRing& windows = context_.windows;
  if (!windows.closeAllWindows(kAccountClosing)) return false;
  // A session left from an account opened before this one holds nothing of it.
  if (!context_.accounts.account.isOpen() || !session_ || context_.accounts.accountChanged) return true;
  RegisterEngine& engine = session_->engine;
  if (!engine.newLineInProgress()) return true;
  // The register was closed with the line kept: it shows the line again to ask.
  engine.rememberedRegisterPosition = engine.newPosition();
  open();
  return windows.closeAllWindows(kAccountClosing);
}

void RegisterScreen::deleteTransaction() {
  if (!window_ || !session_) return;
  Window* window = window_;
  RegisterSession& s = *session_;
  WindowRing& ring = context_.windows;
  bool warningDue = s.engine.reconciledItem();
  ring.messages().pendingHelpNumber = help::kConfirmTransactionDelete;
  if (!confirmDelete(ring, s.options, warningDue)) return;
  Form& form = *window->form;
  const int field = form.current;
  const std::size_t position = s.current();
  // A position past the count is the new line, which has nothing stored to delete.
  if (position > s.engine.count()) {
    s.engine.clear_line(form, s.line);
  } else if (!s.engine.delete_transaction(position)) {
    problemBox(ring, kCouldNotDelete);
  }
  soundSignal(context_.bios, s.options, Signal::FallingPair);
  form.current = field;
  // The position stays the same while later transactions move up: after deleting 5 of 9 it shows
  // the former 6, and after deleting 9 of 9 it is the new line.
  showPosition(s, *window, position);
}

void RegisterScreen::recover() {
  if (!session_) return;
  // Set before the session is let go: the window's close callback shares this object and, seeing
  // the flag, skips leaving the line.
  session_->abandoned = true;
  session_->engine.clearInProgress();
  endSession();
}

void RegisterScreen::addFacts(MenuFacts& facts) const {
  facts.registerOpen = window_ != nullptr;
  facts.registerActive = window_ && context_.windows.isActive(*window_);
  facts.reconcileMode = reconcileMode_;
  // The menu bar is not refreshed as the register's row moves, so these do
  // not depend on the row: after a Find the search goes round the register,
  // and before one a step past either end stays where it is.
  facts.findPreviousPossible = facts.findNextPossible = window_ != nullptr;
}

}  // namespace kestril
