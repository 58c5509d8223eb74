#pragma once
// The menu bar record a program hands to the desktop. The program owns it
// and changes enabled bits and texts; the desktop draws it on the top row,
// runs the pull-downs, and turns a chosen item or an enabled item's
// shortcut into a Command event.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine/keys.h"

namespace kestril {

inline constexpr std::uint16_t kNoShortcut = 0xFFFF;

struct MenuItem {
  std::uint8_t enabled = 1;
  std::uint8_t checked = 0;
  std::uint16_t shortcut = kNoShortcut;
  std::int16_t commandId = 0;
  std::uint16_t group = 0;  // a line separates items of different groups
  std::string text;         // shortcut name included
};

struct MenuHeader {
  int width = 2000;  // of the pull-down, in logical units
  std::string title;
  std::vector<MenuItem> items;
};

struct MenuBar {
  std::vector<MenuHeader> menus;
};

}  // namespace kestril
