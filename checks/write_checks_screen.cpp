/*
 * Opens the write-checks window, prints from it and abandons it, keeping one session in step with
 * the open account. Opening picks the session, fills a form with a check and then creates the
 * window, whose draw, close and event callbacks share ownership of that session. The session
 * refers to the same window slot that createWindow gets as owner, so screen and session see one
 * pointer.
 */
#include "checks/write_checks_screen.h"

#include "checks/check_form.h"
#include "checks/check_moves.h"
#include "checks/check_picture.h"
#include "checks/print_checks.h"
#include "checks/write_checks_keys.h"
#include "register/rules/register_positions.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/help_numbers.h"

namespace kestril {

namespace {

// Given this rectangle, the title bar and frame put the client area at
// column 1, row 3, so that the picture lies on whole cells.
constexpr Rect kWriteChecksRect = {38, 332, checkpicture::kClientWidth, checkpicture::kClientHeight};

// Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
// shown. "C:\DATA\HOME" gives "HOME".
std::string windowTitle(const AccountState& accounts) {
  const std::string& path = accounts.basePath;
  return "Write Checks: " + path.substr(path.find_last_of("\\:") + 1);
}

// Closing leaves the check first (unless a recovery abandoned it) and
// leaves the register at the check last shown.
bool closeWriteChecks(WriteChecksSession& s, Window& window) {
  // A check that cannot be left stops the close here, before the register's position is touched.
  if (!s.abandoned && !leaveCheck(s, window)) return false;
  if (s.context.setRegisterPosition) s.context.setRegisterPosition(s.position);
  return true;
}

}  // namespace

// A session is reused while the base path stays the same, so its state outlasts a closed window.
// Another account gets a new session.
WriteChecksSession& WriteChecksScreen::sessionForAccount() {
  if (!session_ || session_->basePath != context_.accounts.basePath) {
    session_ = std::make_shared<WriteChecksSession>(context_, window_);
    session_->basePath = context_.accounts.basePath;
  }
  // A reused session may hold older settings, so they are copied on every call.
  takeOptions();
  return *session_;
}

// REQUIRES: session_ is set.
void WriteChecksScreen::takeOptions() {
  session_->options = {.requestConfirmation = context_.settings.requestConfirmation,
                       .beepOnRecord = context_.settings.beepOnRecord};
}

void WriteChecksScreen::followSettings() {
  if (!session_) return;
  takeOptions();
  if (!window_ || !window_->form) return;
  applyMessageRule(*session_, *window_->form);
  context_.windows.redrawAllWindows();
}

void WriteChecksScreen::open() {
  if (!context_.accounts.account.isOpen()) return;
  WriteChecksSession& s = sessionForAccount();
  // The callbacks hold this copy, so the session stays alive for them after recover() resets
  // session_.
  const std::shared_ptr<WriteChecksSession> shared = session_;
  s.abandoned = false;
  const std::size_t current = context_.registerPosition ? context_.registerPosition() : 0;
  const SpeedupIndex& index = s.account().index();
  // Stepping forward from one place before the register's position lets the check at that position
  // be found: position 5 steps on from 4. Position 0, or one past the last entry, goes to the
  // blank check at N + 1.
  const std::size_t first =
      current == 0 || current > index.entryCount() ? index.entryCount() + 1 : toPrintStep(index, +1, current - 1);

  Form form = makeCheckForm(
      {.ring = context_.windows, .today = context_.today, .values = s.values, .memoRule = context_.shared.memoRule});
  // When the chosen check does not load, the blank check takes its place.
  if (!loadCheckAt(s, form, first)) (void)loadCheckAt(s, form, index.entryCount() + 1);
  (void)context_.windows.createWindow(
      {.owner = &window_,
       .rect = kWriteChecksRect,
       .title = windowTitle(context_.accounts),
       .draw = [shared](Window& window) { drawCheckPicture(*shared, window); },
       .close = [shared](Window& window, int) { return closeWriteChecks(*shared, window); },
       .events = [shared](Window& window, Event& event) { return handleWriteChecksEvent(*shared, window, event); },
       .commands = [this](std::int16_t id) { return runCommand(id); },
       .helpNumber = help::kWriteChecks,
       .form = std::move(form)});
  if (window_) setFocus(*window_->form, checkfield::Payee);
}

// Nothing is printed unless the current check can be left. Afterwards the search starts one before
// the old position, which is first capped at N + 1: position 8 with 5 entries left becomes 6, and
// the step starts from 5.
void WriteChecksScreen::printChecks() {
  if (!window_ || !session_) return;
  WriteChecksSession& s = *session_;
  Window& window = *window_;
  if (!leaveCheck(s, window)) return;
  (void)print_checks(context_);
  // Numbered checks are no checks to print any more, and may have moved.
  (void)showCheck(s, window, toPrintStep(s.account().index(), +1, std::min(s.position, s.count() + 1) - 1));
}

// The flag must be set before the reset, since the window's callbacks still hold this session and
// read it on closing. The next open() then starts a new session.
void WriteChecksScreen::recover() {
  if (!session_) return;
  session_->abandoned = true;
  session_.reset();
}

WriteChecksScreen::ShownWindow WriteChecksScreen::shownWindow() const {
  return {.session = session_, .serial = window_ ? window_->serial : 0};
}

// A window closed and reopened for the same account can have the same session, so the serial must
// match as well.
bool WriteChecksScreen::stillShown(const ShownWindow& shown) const {
  return window_ && window_->serial == shown.serial && session_ == shown.session;
}

void WriteChecksScreen::addFacts(MenuFacts& facts) const {
  facts.writeChecksOpen = window_ != nullptr;
  facts.writeChecksActive = window_ && context_.windows.isActive(*window_);
  // findPossible may be unset. In that case, or with the window inactive, the two find facts stay
  // as the caller passed them.
  if (facts.writeChecksActive && context_.shared.findPossible)
    facts.findPreviousPossible = facts.findNextPossible = context_.shared.findPossible();
}

}  // namespace kestril
