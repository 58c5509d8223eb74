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

// The open account's memory figures, as the status box shows them.
struct AccountFigures {
  unsigned indexCapacity = 0;
  unsigned indexCount = 0;
  unsigned cacheSlots = 0;
  unsigned cacheUsed = 0;
  unsigned memorizedCapacity = 0;  // bytes of the memorized list buffer
  unsigned memorizedUsed = 0;
  long freeMemoryAtOpen = 0;  // measured when the account was opened; 0 before any open
};
AccountFigures openAccountFigures(const Program& program);

}  // namespace kestril
