#pragma once
// The desktop's system events: redraw, desk-accessory requests (help
// among them), task switch. The event loop and every form hand them here
// through the window ring's system hook.
#include "platform/machine/event.h"

namespace kestril {

struct Program;

// What a task switcher answers.
inline constexpr int kTaskSwitchNothingToDo = -2;
inline constexpr int kTaskSwitchRedraw = 1;

// Installs the program's critical-error handler and its fatal errors, the
// break handler and the system hook of the window ring.
void installFailureHandlers(Program& program);

// A System or Help event.
void handleSystemEvent(Program& program, const Event& event);

// After a task switch: redraw, nothing, or "Application yield failed.".
void answerTaskSwitch(Program& program, int answer);

// While a dialog runs, keeps the request until the dialogs have ended
// (WindowRing::holdWhileDialogRuns). Otherwise closes every window (a
// refusal ends the request), makes sure the Setup accessory's file is
// there, runs the accessory with the handlers that were in place before
// the program started, and redraws.
void runDeskAccessoryRequest(Program& program, int subcode);

// The Setup accessory's file "ptsetup.acc": there at once unless the
// program runs from its own floppy disks; else asks for the second disk
// and for a disk with the accessory. False when the user gave up.
[[nodiscard]] bool setupAccessoryAvailable(Program& program);

}  // namespace kestril
