#pragma once
// The three recovery points unwind with exceptions: a failure throws the
// point's exception and the code that armed the point catches it. Nothing
// else catches these.
#include <string>

namespace kestril {

// To MainRecoveryPoint: every window is closed, the account files are
// closed and the event loop starts again.
struct MainRecovery {};

// To DiskErrorRecoveryPoint: the guarded file operation fails.
struct DiskErrorRecovery {};

// To CommandAbortPoint: the current command is abandoned and the event
// loop is entered again.
struct CommandAbort {};

// Thrown by a fatal error after its message was shown; the program's
// recovery point catches it.
struct FatalError {
  int number = 0;
  std::string text;
};

}  // namespace kestril
