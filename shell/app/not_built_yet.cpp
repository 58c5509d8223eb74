#include "shell/app/not_built_yet.h"

#include <string>

#include "shell/framework/message_box.h"
#include "shell/app/program.h"

namespace kestril {

void notAvailableYet(Program& program, std::string_view what) {
  (void)messageBox(program.windows, 0, "Kestril", {std::string(what) + " is not available yet."});
}

bool findPreviousPossible(const Program&) { return false; }   // Stand-in: no search text exists yet.
bool findNextPossible(const Program&) { return false; }       // Stand-in: no search text exists yet.

}  // namespace kestril
