#include "shell/not_built_yet.h"

#include <string>

#include "shell/message_box.h"
#include "shell/program.h"

namespace kestril {

void notAvailableYet(Program& program, std::string_view what) {
  (void)messageBox(program.windows, 0, "Kestril", {std::string(what) + " is not available yet."});
}

void installFailureHandlers(Program&) {}  // Stand-in: no handlers yet; DOS fails the operation.
void loadHelp(Program&) {}                // Stand-in: no help file is read yet.
void loadProgramSettings(Program& program) { program.firstRun = true; }  // Stand-in: no settings file yet.
void saveProgramSettings(Program&) {}     // Stand-in: no settings file is written yet.
void closeOpenAccount(Program&) {}        // Stand-in: no account can be open yet.
void refreshMenus(Program&) {}            // Stand-in: the items keep their start-up states.

}  // namespace kestril
