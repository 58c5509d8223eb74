#pragma once
// Internal errors: numbered consistency failures, shown as
// "Internal Error %s%d." with a routine's name (or a code) and the number.
// Negative numbers warn and the program goes on; positive ones are fatal.
#include <string>
#include <string_view>

#include "shell/framework/window_ring.h"
#include "storage/problem_report.h"
#include "storage/recovery.h"

namespace kestril {

// Shows "P R O B L E M" with "Internal Error <routine><|number|>." and the
// support line. A positive number then throws FatalError.
void reportInternalError(WindowRing& ring, std::string_view routine, int number);

}  // namespace kestril
