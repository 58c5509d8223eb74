#include "shell/not_built_yet.h"

#include <string>

#include "platform/keys.h"
#include "shell/message_box.h"
#include "shell/program.h"

namespace kestril {

void notAvailableYet(Program& program, std::string_view what) {
  (void)messageBox(program.windows, 0, "Kestril", {std::string(what) + " is not available yet."});
}

void installFailureHandlers(Program&) {}  // Stand-in: no handlers yet; DOS fails the operation.
void loadHelp(Program&) {}                // Stand-in: no help file is read yet.
void closeOpenAccount(Program&) {}        // Stand-in: no account can be open yet.
// Stand-in: of the enable rules only Exit's: its Esc shortcut belongs to
// the bare desktop, so that Esc in a window reaches the window.
void refreshMenus(Program& program) {
  MenuItem& exit = program.menuBar.menus.front().items.back();
  const bool desktopActive = &program.windows.activeWindow() == &program.windows.root();
  const std::uint16_t shortcut = desktopActive ? keys::Esc : kNoShortcut;
  if (exit.shortcut == shortcut) return;
  exit.shortcut = shortcut;
  exit.text = desktopActive ? "Exit           Esc" : "Exit";
  program.desktop.drawMenuBar(&program.menuBar);
}

}  // namespace kestril
