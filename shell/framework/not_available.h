#pragma once
// The stand-in of work still to come: a command that is not built says so
// in one box, and never does nothing.
#include <string_view>

namespace kestril {

class WindowRing;

// "<what> is not available yet." in a box titled "Kestril".
void notAvailableYet(WindowRing& ring, std::string_view what);

}  // namespace kestril
