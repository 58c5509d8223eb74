#pragma once
// The desktop's private state, shared by the files that implement Desktop.
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/desktop/desktop.h"
#include "platform/desktop/driver_screen.h"

namespace kestril {

struct Desktop::Impl {
  bool bound = false;

  // Events.
  std::deque<Event> putBack;
  const MenuBar* menuBar = nullptr;  // owned by the program
  // While a desk accessory runs, the program's menus and the accessory
  // list stay shut.
  bool accessoryRunning = false;
  std::string windowTitle;

  // Drawing state.
  Rect clip{0, 0, kScreenWidthUnits, kScreenHeightUnits};
  int penX = 0, penY = 0;
  std::uint8_t attributes = attr::Normal;

  // Counted components: fonts by id (a font may be created more than once)
  // and the mouse cursor.
  std::map<FontId, int> fonts;
  bool mouseCursor = false;
  int componentsInUse = 0;

  // Edit fields: overtype instead of insert (Ins toggles it).
  bool overtype = false;
  std::string clipboard;  // "" = empty

  std::string loadedResource;
  // The video driver the desktop draws through, while one is loaded.
  std::unique_ptr<DriverScreen> driverScreen;
};

}  // namespace kestril
