#pragma once
// The main program's fatal errors: the problem is shown, then the program
// returns to MainRecoveryPoint (the event loop starts over), or ends with
// exit code 1 when that point is not armed or the program is shutting down.
#include <string_view>

namespace kestril {

struct Program;

// showFatalError, but ends the program with exit code 1 when no recovery
// point can take it.
[[noreturn]] void fatalError(Program& program, std::string_view text);

// "Internal Error T2<|code|>.": a negative code warns and returns, a
// positive one is a fatal error.
void internalError(Program& program, int code);

}  // namespace kestril
