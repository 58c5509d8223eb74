/*
 * Shows fatal problems and then either unwinds by throwing FatalError or ends the program,
 * depending on whether a recovery point is ready.
 */
#include "shell/fatal_error.h"

#include <string>

#include "shell/button_sets.h"
#include "shell/internal_error.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/program_end.h"

namespace kestril {

namespace {

// Once the exit sequence runs, throwing is ruled out even if recovery was armed.
bool canRecover(const Program& program) { return program.mainRecoveryArmed && !program.exiting; }

void showProblem(WindowRing& ring, std::string_view text) {
  (void)messageBox(ring, buttonset::Ok, "P R O B L E M", {std::string(text), "Contact Orvane Customer Support."});
}

}  // namespace

// Without a Program there is no recovery check, so a caller up the stack must catch the throw.
void showFatalError(WindowRing& ring, std::string_view text) {
  showProblem(ring, text);
  throw FatalError{0, std::string(text)};
}

void fatalError(Program& program, std::string_view text) {
  showProblem(program.windows, text);
  if (!canRecover(program)) endProgram(program, 1);
  throw FatalError{0, std::string(text)};
}

void internalError(Program& program, int code) {
  // Negative codes are reported and control returns; zero and above are fatal.
  if (code < 0) {
    reportInternalError(program.windows, kGeneralRoutine, code);
    return;
  }
  fatalError(program, internalErrorText(kGeneralRoutine, code));
}

}  // namespace kestril
