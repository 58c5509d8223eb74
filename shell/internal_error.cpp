/*
 * Words a numbered internal error, shows it in a message box and, when the number is positive,
 * throws it to the caller as FatalError.
 */
#include "shell/internal_error.h"

#include <cstdlib>

#include "shell/button_sets.h"
#include "shell/message_box.h"

namespace kestril {

std::string internalErrorText(std::string_view routine, int number) {
  return "Internal Error " + std::string(routine) + std::to_string(std::abs(number)) + ".";
}

void reportInternalError(WindowRing& ring, std::string_view routine, int number) {
  const std::string text = internalErrorText(routine, number);
  (void)messageBox(ring, buttonset::Ok, "P R O B L E M", {text, "Contact Orvane Customer Support."});
  // Zero returns to the caller just as a warning does.
  if (number > 0) throw FatalError{number, text};
}

}  // namespace kestril
