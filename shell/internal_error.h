#pragma once
// Internal errors: numbered consistency failures, shown as
// "Internal Error %s%d." with a routine's name (or a code) and the number.
// Negative numbers warn and the program goes on; positive ones are fatal.
#include <string>
#include <string_view>

#include "shell/window_ring.h"

namespace kestril {

// The code that internal errors of no particular routine carry.
inline constexpr std::string_view kGeneralRoutine = "T2";

// Thrown by a fatal error after its message was shown; the program's
// recovery point catches it.
struct FatalError {
  int number = 0;
  std::string text;
};

// "Internal Error <routine><|number|>."
std::string internalErrorText(std::string_view routine, int number);

// Shows "P R O B L E M" with "Internal Error <routine><|number|>." and the
// support line. A positive number then throws FatalError.
void reportInternalError(WindowRing& ring, std::string_view routine, int number);

}  // namespace kestril
