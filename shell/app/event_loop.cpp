#include "shell/app/event_loop.h"

#include "shell/app/menu_rules.h"
#include "shell/app/program.h"
#include "shell/app/program_end.h"
#include "shell/app/start_sequence.h"
#include "shell/framework/form_run.h"
#include "shell/framework/internal_error.h"
#include "storage/dialogs/account_command.h"
#include "storage/recovery.h"

namespace kestril {

void recoverToDesktop(Program& program) {
  program.registerScreen.recover();
  program.writeChecks.recover();
  (void)program.windows.closeAllWindows(0);
  program.settings.headerCommitsOn = true;
  program.accounts.account.closeAccountFiles();
  program.windows.redrawAllWindows();
  program.desktop.drawMenuBar(&program.menuBar);
}

namespace {

// Step 23: the account used last, or the one the command line named.
void openFirstAccount(Program& program) {
  if (program.firstRun && !program.commandLineAccount) return;
  (void)accountCommand(program.accountCommands.context(), AccountCommand::OpenAtStart);
}

bool isFieldCommand(Window& window, const Event& e) {
  if (e.kind != EventKind::Command || !window.form) return false;
  const int index = e.command - kFieldCommandBase;
  return index >= 0 && index < window.form->fieldCount();
}

// One pass of the loop: wait (or run the current field), then dispatch.
void runOnce(Program& program) {
  WindowRing& windows = program.windows;
  std::optional<Event> pending;
  if (windows.activeWindow().form) {
    pending = runField(windows, windows.activeWindow());
  } else {
    if (program.redrawRequested) {
      program.redrawRequested = false;
      windows.redrawAllWindows();
    }
    refreshMenus(program);
  }
  // A request kept while a dialog ran comes before anything new.
  if (!pending) pending = windows.takeHeldRequest();
  Event e = pending ? *pending : program.desktop.waitEvent();
  if (e.kind == EventKind::System || e.kind == EventKind::Help) {
    windows.runSystemEventHook(e);
    return;
  }
  // The desktop holds menu commands back until windows settle, so a window
  // event carries nothing more for the loop.
  if (e.kind == EventKind::Window) return;
  if (e.kind == EventKind::Deferred || (e.kind == EventKind::Command && !isFieldCommand(windows.activeWindow(), e))) {
    if (!dispatchCommand(program, e)) return;
    e = program.desktop.waitEvent();
  }
  for (;;) {
    Window& window = windows.activeWindow();
    if (window.eventHandler && window.eventHandler(window, e) == EventAnswer::Consumed) return;
    if (!window.form || dispatchToForm(windows, window, e) != DispatchResult::NewEvent) return;
  }
}

}  // namespace

void runEventLoop(Program& program) {
  bool firstPass = true;
  for (;;) {
    try {
      if (!firstPass) recoverToDesktop(program);
      if (firstPass) openFirstAccount(program);
      firstPass = false;
      refreshMenus(program);
      for (;;) {
        try {
          runOnce(program);
        } catch (const CommandAbort&) {}
      }
    } catch (const MainRecovery&) {
    } catch (const DiskErrorRecovery&) {
    } catch (const FatalError& fatal) {
      if (program.exiting) endProgram(program, 1);
    }
  }
}

}  // namespace kestril
