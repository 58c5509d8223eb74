/*
 * Shows a fatal problem first, then throws FatalError if the main recovery point can take it, and
 * otherwise ends the program.
 */
#include "shell/app/program_failure.h"

#include <string>

#include "shell/app/program.h"
#include "shell/app/program_end.h"
#include "shell/framework/fatal_error.h"
#include "shell/framework/internal_error.h"

namespace kestril {

namespace {

bool canRecover(const Program& program) { return program.mainRecoveryArmed && !program.exiting; }

}  // namespace

void fatalError(Program& program, std::string_view text) {
  showFatalProblem(program.windows, text);
  if (!canRecover(program)) endProgram(program, 1);
  throw FatalError{0, std::string(text)};
}

// Only codes below 0 return to the caller; 0 is fatal, just like a positive code.
void internalError(Program& program, int code) {
  if (code < 0) {
    reportInternalError(program.windows, kGeneralRoutine, code);
    return;
  }
  fatalError(program, internalErrorText(kGeneralRoutine, code));
}

}  // namespace kestril
