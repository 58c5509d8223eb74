#pragma once
// The main program's menu bar as data; the command ids of its items are
// those of shell/framework/commands.h.
#include <cstdint>

#include "platform/desktop/menu_bar.h"
#include "shell/framework/commands.h"

namespace kestril {

// The five menus of normal work; in install mode only the File menu.
MenuBar makeMenuBar(bool installMode);

}  // namespace kestril
