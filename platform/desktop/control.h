#pragma once
// Desktop controls: the push buttons, masked edit fields, check boxes and
// static texts that forms place in windows. The desktop draws them and runs
// the one that has the focus.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/machine/event.h"
#include "platform/machine/geometry.h"

namespace kestril {

enum class ControlKind : std::uint8_t {
  PushButton,
  EditField,
  CheckBox,
  RadioButton,  // one of a group: pressing it chooses it; the form clears the others
  StaticText,   // never takes the focus
  Program,      // drawn and run by the program itself (the list control)
};

// The byte of an edit mask that marks one character slot.
inline constexpr char kMaskSlot = 0x16;

struct Control {
  ControlKind kind = ControlKind::StaticText;
  std::uint8_t state = 1;  // bit 0: enabled
  Rect rect;               // logical screen units
  std::string text;        // label, or the edit text (slot characters only)

  // Edit fields.
  std::string mask;           // 0x16 marks a slot; empty: `width` plain slots
  int width = 0;              // number of slots when there is no mask
  bool rightAligned = false;  // amounts: text laid into the slots from the right
  bool untouched = false;     // whole text selected; typing replaces it
  bool highlighted = false;   // every cell in the highlight attribute (a field marked for the user to see)
  int cursor = 0;             // insertion point within text
  // A marked selection when they differ: selectionStart is where the
  // marking began, selectionEnd moves with the cursor.
  int selectionStart = 0, selectionEnd = 0;

  // Push buttons.
  std::uint16_t answer = 0;  // posted when pressed (0xF701 OK, ...)
  keys::KeyCode hotKey = 0;  // Alt+letter that presses it; 0 none
  bool isDefault = false;    // Enter presses it
  bool pressedLook = false;

  // Check boxes and radio buttons.
  bool checked = false;

  std::int16_t command = 0;  // the command code a click on it arrives with

  bool enabled() const { return (state & 1) != 0; }
  bool focusable() const { return enabled() && kind != ControlKind::StaticText; }
  int slotCount() const;  // slots of the mask, or width
  bool hasSelection() const { return untouched || selectionStart != selectionEnd; }
};

// Why runControl stopped. The numbers are the reasons forms act on.
enum class ControlStop : int {
  Leave = 0,           // Tab, an arrow out of the field, a click elsewhere
  LeaveBackwards = 1,  // Shift+Tab
  NoEvent = 2,
  Other = 3,  // a key, command or system event the control does not use: pending
  Continue = 4,
  Escape = 5,
  FocusForward = 6,
  Complete = 7,     // Enter
  Pressed = 8,      // a button was pressed, a check box toggled
  FocusMoved = 11,  // the key filter moved the focus: a key it kept is pending for the control that has it now
};

// What a control's key filter made of a key, which it may have rewritten.
enum class KeyVerdict : std::uint8_t {
  Take,    // the control acts on the key
  Drop,    // the key is gone
  PassOn,  // the filter moved the focus elsewhere: the run ends with the key pending (FocusMoved)
  Leave,   // the filter moved the focus elsewhere and the key is gone: the run ends (FocusMoved)
};
// Called with each key before the control acts on it.
using KeyFilter = std::function<KeyVerdict(Event& key)>;

struct ControlResult {
  ControlStop reason = ControlStop::NoEvent;
  std::optional<Event> pending;
};

}  // namespace kestril
