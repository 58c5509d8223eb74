// The command hook: each menu command goes to the feature whose table
// carries it, or to the program's own table.
#include "shell/app/event_loop.h"
#include "shell/app/program.h"

namespace kestril {

bool dispatchCommand(Program& program, const Event& commandEvent) {
  for (const BoundCommand& row : program.commands) {
    if (row.id != commandEvent.command) continue;
    // A command that closes every window waits while a dialog runs: the
    // dialog's code is still on the stack. It comes back once they have ended.
    if (row.closesWindows && program.windows.holdWhileDialogRuns(commandEvent)) return false;
    return row.run(commandEvent);
  }
  return false;  // -2703, -2699, -2698 and ids of no menu item do nothing
}

}  // namespace kestril
