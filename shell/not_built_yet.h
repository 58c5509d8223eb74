#pragma once
// Stand-ins for the steps that later work fills in. Each says what it
// stands for in one line; none pretends to do the work.
#include <string_view>

namespace kestril {

struct Program;

// Tells the user that `what` is not available yet (one message box).
void notAvailableYet(Program& program, std::string_view what);

void installFailureHandlers(Program& program);  // critical-error and break handlers
void loadHelp(Program& program);                // the help index of K.HLP
void closeOpenAccount(Program& program);        // save, close, and record the account in K.DIR
void refreshMenus(Program& program);            // the enable and text rules of the menu bar

}  // namespace kestril
