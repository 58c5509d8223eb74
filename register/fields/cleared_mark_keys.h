#pragma once
// The keys of a one-character cleared-mark field (the register line's,
// Find's): "*", "8", "+", "C" and "Z" mark it cleared; blank, "-",
// Backspace and Del empty it; other printable keys are ignored.
#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// With `reconcileMarks`, "." and "X" are taken as well (the marks of
// Find's cleared criterion).
[[nodiscard]] KeyHandler makeClearedMarkKeyHandler(WindowRing& ring, bool reconcileMarks);

}  // namespace kestril
