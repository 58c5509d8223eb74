/*
 * Shows a fatal problem in a modal box and, for showFatalError, throws once the box has returned.
 */
#include "shell/framework/fatal_error.h"

#include <string>

#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"
#include "storage/problem_report.h"
#include "storage/recovery.h"

namespace kestril {

void showFatalProblem(WindowRing& ring, std::string_view text) {
  (void)messageBox(ring, buttonset::Ok, kProblemTitle, {std::string(text), "Contact Orvane Customer Support."});
}

void showFatalError(WindowRing& ring, std::string_view text) {
  showFatalProblem(ring, text);
  // The exception owns a copy, since unwinding may destroy the text the view points to.
  throw FatalError{0, std::string(text)};
}

}  // namespace kestril
