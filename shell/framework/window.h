#pragma once
// The records of the program's own windows, forms and fields. The desktop
// draws controls; the program keeps the windows around them in a ring
// (window_ring.h) and runs the forms inside them (form_run.h).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/control.h"
#include "platform/desktop/desktop.h"
#include "platform/machine/event.h"
#include "platform/machine/geometry.h"
#include "shell/framework/list_control.h"

namespace kestril {

struct Form;
struct Field;
struct Window;

// "No field": the current field of a form without one, and a window
// without a highlighted field.
inline constexpr int kNoField = 255;

// A prepared form's field i is known to the desktop by command code
// i + kFieldCommandBase, so a click on it arrives as that command.
inline constexpr int kFieldCommandBase = -2814;

// Window flags.
namespace windowflag {
inline constexpr std::uint8_t ThinFrame = 0x01;
inline constexpr std::uint8_t SaveScreen = 0x02;
inline constexpr std::uint8_t WideLeftEdge = 0x08;
inline constexpr std::uint8_t NoBackground = 0x10;
}  // namespace windowflag

// Called when the field is left and at OK time; false keeps the focus there.
// A validator that refuses has told the user why.
using FieldValidator = std::function<bool(Form&, Field&)>;
// Called for each key the field's control hands back (and, for check boxes
// and lists, as the action when the field is pressed or moved). May rewrite
// the event; false drops it.
using KeyHandler = std::function<bool(Form&, Field&, Event&)>;

struct Field {
  Control control;
  std::int16_t controlHandle = 0;  // the command code once the form is prepared; 0 before
  FieldValidator validator;
  KeyHandler keyHandler;
  int width = 0;  // an edit field's length in characters
  std::array<std::uint8_t, 4> data{};
  std::unique_ptr<ListControl> list;  // the list record of a ControlKind::Program field
  bool hidden = false;                // not drawn (and kept disabled by its form)

  bool isButton() const { return control.kind == ControlKind::PushButton; }
  bool isEdit() const { return control.kind == ControlKind::EditField; }
  bool isList() const { return list != nullptr; }
};

struct Form {
  std::vector<Field> fields;
  int current = kNoField;

  int fieldCount() const { return static_cast<int>(fields.size()); }
  bool hasCurrent() const { return current >= 0 && current < fieldCount(); }
  Field& currentField() { return fields[static_cast<std::size_t>(current)]; }
  Field& field(int index) { return fields[static_cast<std::size_t>(index)]; }
  const Field& field(int index) const { return fields[static_cast<std::size_t>(index)]; }
};

// A window's event handler answers what it did with an event.
enum class EventAnswer : int {
  Consumed = 0,          // it dealt with the event
  PassOn = 1,            // the form goes on with it
  LeaveUnvalidated = 2,  // the current field is left without its validator
};

using DrawHandler = std::function<void(Window&)>;
// Asked before the window closes, with the closing argument; false refuses.
using CloseHandler = std::function<bool(Window&, int argument)>;
using EventHandler = std::function<EventAnswer(Window&, Event&)>;
// Carries out a menu command while the window is the active one; false
// when the window has no such command.
using CommandHandler = std::function<bool(std::int16_t command)>;

struct Window {
  // Given by the ring when the window is made: a window made later at the
  // same address has another.
  std::uint64_t serial = 0;
  // Ring links; both null while the window waits to be shown.
  Window* next = nullptr;
  Window* previous = nullptr;
  Rect inner;  // the client area, screen units
  Rect outer;  // the whole window with title bar and frame
  std::uint8_t flags = 0;
  std::string title;  // with one blank on each side; empty: no title bar
  std::optional<SavedArea> savedScreen;
  std::optional<Form> form;
  DrawHandler drawHandler;
  CloseHandler closeHandler;
  EventHandler eventHandler;
  CommandHandler commandHandler;
  int helpNumber = -1;
  int highlightedField = kNoField;  // a button whose pressed look goes at the next run
  int extraHeight = 0;
  Window** ownerSlot = nullptr;  // cleared when the window closes
  bool formPrepared = false;

  bool shown() const { return next != nullptr; }
};

}  // namespace kestril
