/*
 * Carries out menu commands: Exit runs the exit sequence, a few ids are ignored, and the rest
 * bring up a notice naming the chosen item.
 */
#include <string>

#include "platform/keys.h"
#include "shell/event_loop.h"
#include "shell/menu_table.h"
#include "shell/not_built_yet.h"
#include "shell/program.h"
#include "shell/start_sequence.h"

namespace kestril {

namespace {

// Cuts the text at two spaces, then at the dots: "Open...  F3" under "File" gives "File / Open".
std::string itemName(const Program& program, std::int16_t id) {
  for (const MenuHeader& menu : program.menuBar.menus)
    for (const MenuItem& item : menu.items)
      if (item.commandId == id) {
        const std::string text = item.text.substr(0, item.text.find("  "));
        return menu.title + " / " + text.substr(0, text.find("..."));
      }
  return "This command";
}

}  // namespace

bool dispatchCommand(Program& program, const Event& commandEvent) {
  const std::int16_t id = commandEvent.command;
  switch (id) {
    case command::Exit:
      // Asks first when Esc led here; a return means the exit was declined.
      exitProgram(program, commandEvent.code == keys::Esc);
      return false;
    case -2703:
    case -2699:
    case -2698:
      return false;  // ids that belong to no item
    default:
      notAvailableYet(program, itemName(program, id));
      return false;
  }
}

}  // namespace kestril
