#pragma once
// The event loop of the main program and the command hook it feeds.
#include "platform/machine/event.h"

namespace kestril {

struct Program;

// Steps 20-24 of the start sequence, then the loop itself, forever.
// Returns to MainRecoveryPoint (and CommandAbortPoint) by catching their
// exceptions.
[[noreturn]] void runEventLoop(Program& program);

// Step 22, after a return to a recovery point: closes every window down to
// the desktop, turns header commits back on (a bulk update may have been
// cut short), clears what was in progress, closes the account files and
// redraws everything.
void recoverToDesktop(Program& program);

// The desktop's command hook: does what a chosen menu item asks. True when
// it left a new pending event that the loop must take at once.
bool dispatchCommand(Program& program, const Event& commandEvent);

}  // namespace kestril
