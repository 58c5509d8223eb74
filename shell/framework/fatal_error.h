#pragma once
// Fatal errors as the framework shows them: the problem in a box, then
// FatalError thrown for the program's recovery point to catch.
#include <string_view>

namespace kestril {

class WindowRing;

// Shows "P R O B L E M" with `text` and the support line, then throws
// FatalError for the recovery point to catch.
[[noreturn]] void showFatalError(WindowRing& ring, std::string_view text);

// The same box without the throw.
void showFatalProblem(WindowRing& ring, std::string_view text);

}  // namespace kestril
