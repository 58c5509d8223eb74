/*
 * Shows an internal error, then throws for a number above zero; the box comes first, so the user
 * has seen the text before FatalError unwinds the program.
 */
#include "shell/framework/internal_error.h"

#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"

namespace kestril {

void reportInternalError(WindowRing& ring, std::string_view routine, int number) {
  const std::string text = internalErrorText(routine, number);
  (void)messageBox(ring, buttonset::Ok, kProblemTitle, {text, "Contact Orvane Customer Support."});
  if (number > 0) throw FatalError{number, text};
}

}  // namespace kestril
