#include "register/register_screen.h"

#include <memory>

#include "register/fields/confirmations.h"
#include "register/fields/signal_tones.h"
#include "register/leave_line.h"
#include "register/memo_category_check.h"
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

std::string windowTitle(const AccountState& accounts) {
  const std::string& path = accounts.basePath;
  const std::string name = accounts.account.isOpen() ? path.substr(path.find_last_of("\\:") + 1) : "";
  return name.empty() ? std::string(kNoAccountTitle) : name;
}

// The closing argument of windows that close before the account does
// (closeWindow asks with 1, closeAllWindows otherwise with 0).
constexpr int kAccountClosing = 2;

// Closing leaves the line first (unless a recovery abandoned it) and
// remembers where the register stood.
bool closeRegister(RegisterSession& s, Window& window, int argument) {
  const LeaveTrigger trigger = argument == kAccountClosing ? LeaveTrigger::AccountClosing : LeaveTrigger::Move;
  if (!s.abandoned && !leaveCurrentLine(s, window, trigger).proceed) return false;
  s.engine.rememberedRegisterPosition = s.current();
  return true;
}

}  // namespace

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
  (void)session();  // made, or made anew for another account
  const std::shared_ptr<RegisterSession> shared = session_;
  RegisterSession& s = *shared;
  s.abandoned = false;
  s.rows = kNormalRows;
  const std::size_t remembered = s.engine.rememberedRegisterPosition;
  s.top = 0;  // a short register shows its beginning marker
  placeCurrentRow(s, remembered == 0 || remembered > s.engine.count() ? s.engine.newPosition() : remembered);

  Form form = makeRegisterLineForm({.ring = context_.windows,
                                    .today = context_.today,
                                    .lastCheckNumber = context_.accounts.account.dataFile().header().lastCheckNumber,
                                    .line = s.line},
                                   rowY(s.row), lineY(kButtonLine));
  form.field(linefield::Memo).validator = [shared](Form& f, Field& memo) {
    return memo_category_check(shared->categories, f, memo);
  };
  (void)s.engine.load_transaction(form, s.line, s.current());
  (void)context_.windows.createWindow(
      {.owner = &window_,
       .rect = kRegisterRect,
       .title = windowTitle(context_.accounts),
       .draw = [shared](Window& window) { drawRegisterScreen(*shared, window); },
       .close = [shared](Window& window, int argument) { return closeRegister(*shared, window, argument); },
       .events = [shared](Window& window, Event& event) { return handleRegisterEvent(*shared, window, event); },
       .commands = [this](std::int16_t id) { return runCommand(id); },
       .helpNumber = help::kRegister,
       .form = std::move(form)});
  reconcileMode_ = false;
}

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
  if (position > s.engine.count()) {
    s.engine.clear_line(form, s.line);
  } else if (!s.engine.delete_transaction(position)) {
    problemBox(ring, kCouldNotDelete);
  }
  soundSignal(context_.bios, s.options, Signal::FallingPair);
  form.current = field;
  showPosition(s, *window, position);
}

void RegisterScreen::recover() {
  if (!session_) return;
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
