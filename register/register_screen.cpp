#include "register/register_screen.h"

#include <memory>

#include "register/confirmations.h"
#include "register/leave_line.h"
#include "register/register_keys.h"
#include "register/register_layout.h"
#include "register/register_rows.h"
#include "register/register_view.h"
#include "register/signal_tones.h"
#include "shell/help_numbers.h"
#include "shell/message_box.h"
#include "shell/program.h"

namespace kestril {

namespace {

using namespace registerlayout;

constexpr std::string_view kNoAccountTitle = "(No Account)";
constexpr std::string_view kCouldNotDelete = "Could not delete item.";
// The window covers the desktop below the menu bar. Given this rectangle,
// the title bar and frame put its client area at column 1, row 3, so that
// every row and field of it lies on whole cells.
constexpr Rect kRegisterRect = {38, 332, kClientWidth, lineY(kClientLines)};

std::string windowTitle(const Program& program) {
  const std::string& path = program.accounts.basePath;
  const std::string name = program.accounts.account.isOpen() ? path.substr(path.find_last_of("\\:") + 1) : "";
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

void openCheckRegister(Program& program) {
  if (!program.accounts.account.isOpen()) return;
  (void)registerSession(program);  // made, or made anew for another account
  const std::shared_ptr<RegisterSession> shared = program.registerSession;
  RegisterSession& s = *shared;
  s.abandoned = false;
  s.rows = kNormalRows;
  const std::size_t remembered = s.engine.rememberedRegisterPosition;
  s.top = 0;  // a short register shows its beginning marker
  placeCurrentRow(s, remembered == 0 || remembered > s.engine.count() ? s.engine.newPosition() : remembered);

  Form form = makeRegisterLineForm({.ring = program.windows,
                                    .today = program.today,
                                    .lastCheckNumber = program.accounts.account.dataFile().header().lastCheckNumber,
                                    .line = s.line},
                                   rowY(s.row), lineY(kButtonLine));
  (void)s.engine.load_transaction(form, s.line, s.current());
  (void)program.windows.createWindow(
      {.owner = &program.screens.checkRegister,
       .rect = kRegisterRect,
       .title = windowTitle(program),
       .draw = [shared](Window& window) { drawRegisterScreen(*shared, window); },
       .close = [shared](Window& window, int argument) { return closeRegister(*shared, window, argument); },
       .events = [shared](Window& window, Event& event) { return handleRegisterEvent(*shared, window, event); },
       .helpNumber = help::kRegister,
       .form = std::move(form)});
  program.screens.reconcileMode = false;
}

bool closeWindowsBeforeAccountCloses(Program& program) {
  WindowRing& windows = program.windows;
  if (!windows.closeAllWindows(kAccountClosing)) return false;
  // A session left from an account opened before this one holds nothing of it.
  if (!program.accounts.account.isOpen() || !program.registerSession || program.accounts.accountChanged) return true;
  RegisterEngine& engine = program.registerSession->engine;
  if (!engine.newLineInProgress()) return true;
  // The register was closed with the line kept: it shows the line again to ask.
  engine.rememberedRegisterPosition = engine.newPosition();
  openCheckRegister(program);
  return windows.closeAllWindows(kAccountClosing);
}

void deleteRegisterTransaction(Program& program) {
  Window* window = program.screens.checkRegister;
  if (!window || !program.registerSession) return;
  RegisterSession& s = *program.registerSession;
  WindowRing& ring = program.windows;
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
  soundSignal(program.machine.bios(), s.options, Signal::FallingPair);
  form.current = field;
  showPosition(s, *window, position);
}

void recoverRegister(Program& program) {
  if (!program.registerSession) return;
  program.registerSession->abandoned = true;
  program.registerSession->engine.clearInProgress();
  endRegisterSession(program);
}

}  // namespace kestril
