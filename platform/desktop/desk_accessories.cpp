/*
 * Offers the desk accessories as a pop-up menu and runs one by its subcode. One table feeds both
 * the list and the lookup, so the subcode that chooseDeskAccessory returns is one
 * startDeskAccessory can find. While an accessory runs, the program's menu bar, clip and screen
 * cells are set aside, and they are put back when it returns.
 */
#include "platform/desktop/desk_accessories.h"

#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_impl.h"
#include "platform/desktop/menu_session.h"

namespace kestril {
namespace {

struct DeskAccessory {
  int subcode;
  const char* name;
  void (*run)(Desktop&);
};

constexpr DeskAccessory kDeskAccessories[] = {
    {kDeskAccessorySetup, "Setup", runSetupAccessory},
    {kDeskAccessoryCalculator, "Calculator", runCalculatorAccessory},
};

constexpr int kListColumn = 0, kListRow = 1, kListWidthUnits = 1600;

const DeskAccessory* findAccessory(int subcode) {
  for (const DeskAccessory& accessory : kDeskAccessories)
    if (accessory.subcode == subcode) return &accessory;
  return nullptr;
}

}  // namespace

std::optional<int> chooseDeskAccessory(Desktop& desktop) {
  MenuHeader list;
  list.width = kListWidthUnits;
  for (const DeskAccessory& accessory : kDeskAccessories) {
    MenuItem item;
    // The subcode doubles as the menu's command id, so it must fit in 16 bits; picking Calculator
    // returns 19.
    item.commandId = static_cast<std::int16_t>(accessory.subcode);
    item.text = accessory.name;
    list.items.push_back(item);
  }
  const std::optional<std::int16_t> chosen = runPopUpMenu(desktop, list, kListColumn, kListRow);
  if (!chosen) return std::nullopt;
  return *chosen;
}

bool Desktop::startDeskAccessory(int subcode) {
  const DeskAccessory* accessory = findAccessory(subcode);
  if (!accessory) return false;
  const SavedArea under = saveArea(screenRect());
  const Rect previousClip = clip();
  // Without a bar, translate opens no menus and matches no shortcuts, so those keys reach the
  // accessory as plain keys.
  const MenuBar* programMenus = std::exchange(impl_->menuBar, nullptr);
  impl_->accessoryRunning = true;
  setClip(screenRect());
  accessory->run(*this);
  setClip(previousClip);
  impl_->accessoryRunning = false;
  impl_->menuBar = programMenus;
  restoreArea(under);
  return true;
}

}  // namespace kestril
