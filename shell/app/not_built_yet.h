#pragma once
// Stand-ins for the steps that later work fills in. Each says what it
// stands for in one line; none pretends to do the work.
#include <string_view>

namespace kestril {

struct Program;

// Tells the user that `what` is not available yet (one message box).
void notAvailableYet(Program& program, std::string_view what);

bool findPreviousPossible(const Program& program);  // a search text, and a position after the list's first
bool findNextPossible(const Program& program);      // a search text, and a position before the list's end

}  // namespace kestril
