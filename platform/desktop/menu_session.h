#pragma once
// Running open menus: the pull-downs of the menu bar, and pop-up lists
// built the same way. The session reads the backend's events itself (no
// shortcut translation while a menu is open) and gives the screen back as
// it found it when the menus close.
//
// Keys: Left/Right go to the neighbouring menu (wrapping; bar only),
// Up/Down to the previous/next enabled item (wrapping), Home/End to the
// first/last enabled item, Enter chooses the marked item, a letter
// chooses the first enabled item starting with it, Esc and F10 close.
// Mouse: a click on a title opens that menu, on an enabled item chooses
// it; a click on a disabled item or a separator does nothing, anywhere
// else closes.
#include <cstdint>
#include <optional>

#include "platform/desktop/menu_bar.h"

namespace kestril {

class Desktop;

// Opens menu `first` of the bar drawn on row 0; the chosen item's command
// id, or nullopt when the menus were closed.
std::optional<std::int16_t> runMenuBar(Desktop& desktop, const MenuBar& bar, int first);

// A pull-down with its top-left corner at (column, row), not attached to
// the bar.
std::optional<std::int16_t> runPopUpMenu(Desktop& desktop, const MenuHeader& menu, int column, int row);

}  // namespace kestril
