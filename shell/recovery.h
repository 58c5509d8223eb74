#pragma once
// The three recovery points unwind with exceptions: a failure throws the
// point's exception and the code that armed the point catches it. Nothing
// else catches these.
namespace kestril {

// To MainRecoveryPoint: every window is closed, the account files are
// closed and the event loop starts again.
struct MainRecovery {};

// To DiskErrorRecoveryPoint: the guarded file operation fails.
struct DiskErrorRecovery {};

// To CommandAbortPoint: the current command is abandoned and the event
// loop is entered again.
struct CommandAbort {};

}  // namespace kestril
