#pragma once
// Desktop events, as the kernel's wait and poll operations deliver them.
#include <cstdint>

#include "platform/machine/geometry.h"
#include "platform/machine/keys.h"

namespace kestril {

enum class EventKind : std::uint8_t {
  None = 0,
  Key = 1,          // code: a key code of keys.h
  Mouse = 2,        // a button press at x, y (logical units); code DoubleClick for a double click
  Command = 3,      // a menu item or control was chosen; command: its id
  Window = 4,       // a window was closed or activated
  System = 5,       // code: a SystemEvent
  Help = 6,         // code 3, detail 10: help for the active screen (F1)
  Deferred = 0xFE,  // a menu command held back until the windows settled
};

enum class SystemEvent : std::uint16_t {
  Redraw = 1,
  DeskAccessory = 3,  // detail: the accessory's subcode (desktop.h)
  TaskSwitch = 4,
};

struct Event {
  EventKind kind = EventKind::None;
  std::uint16_t code = 0;  // key code, mouse code or system event
  std::int16_t command = 0;
  int x = 0, y = 0;  // mouse position in logical screen units
  int detail = 0;

  static Event key(keys::KeyCode k) { return {EventKind::Key, k, 0, 0, 0, 0}; }
  static Event commandEvent(std::int16_t id) { return {EventKind::Command, 0, id, 0, 0, 0}; }
  static Event mouse(int x, int y, bool doubleClick = false) {
    return {EventKind::Mouse, static_cast<std::uint16_t>(doubleClick ? keys::DoubleClick : 0), 0, x, y, 0};
  }
  // A press in the middle of a character cell, as backends that know only
  // the cell deliver it.
  static Event mouseInCell(int column, int row, bool doubleClick = false) {
    return mouse(columnToUnits(column) + kUnitsPerColumn / 2, rowToUnits(row) + kUnitsPerRow / 2, doubleClick);
  }
  bool isKey(keys::KeyCode k) const { return kind == EventKind::Key && code == k; }
  bool isDoubleClick() const { return kind == EventKind::Mouse && code == keys::DoubleClick; }
  friend bool operator==(const Event&, const Event&) = default;
};

}  // namespace kestril
