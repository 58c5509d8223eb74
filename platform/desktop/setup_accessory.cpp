// The Setup desk accessory: a small dialog for the printer settings.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/desk_accessories.h"
#include "platform/desktop/desktop.h"
#include "platform/machine/screen_drawing.h"

namespace kestril {
namespace {

constexpr int kBoxColumns = 46, kBoxRows = 11;
constexpr int kFieldColumn = 19;  // from the box's left edge
constexpr int kDriverNameSlots = 12;
constexpr int kSubtypeSlots = 2;
constexpr int kLowestPort = 1, kHighestPort = 3;  // LPT1..LPT3
constexpr int kKeysRow = 6;
constexpr const char* kKeys = "Tab next  Enter OK  Esc cancel  F1 help";
constexpr const char* kHelp =
    "Printer driver: the name of the printer's driver,\n"
    "  empty when none is loaded.\n"
    "Printer port: LPT1 to LPT3, where the printer is.\n"
    "Line feed: ticked (Space) for a printer that needs\n"
    "  a line feed after each carriage return.\n"
    "ASCII sub-type: the driver's kind of plain text,\n"
    "  0 for most printers.\n"
    "\n"
    "OK keeps the settings in the machine profile.";

// Removes blanks at both ends; a text of blanks alone becomes empty.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// An empty text fails too, so std::stoi in accepted() has at least one digit to read.
bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The dialog's controls, in focus order after the labels.
enum Slot { DriverLabel, PortLabel, SubtypeLabel, DriverName, Port, LineFeed, Subtype, OkButton, CancelButton, kSlots };

// Holds the controls in a vector indexed by Slot and lets the desktop run one at a time. The
// reason a control stops decides whether the focus moves, the values are checked or the dialog
// ends; the settings passed in are only read, and the edited ones come back as a new value.
class SetupDialog {
 public:
  SetupDialog(Desktop& desktop, const PrinterSettings& settings)
      : desktop_(desktop), box_(centredBox(kBoxColumns, kBoxRows)), controls_(kSlots) {
    place(DriverLabel, ControlKind::StaticText, 2, 2, 16, "Printer driver:");
    place(PortLabel, ControlKind::StaticText, 2, 3, 16, "Printer port:");
    place(SubtypeLabel, ControlKind::StaticText, 2, 5, 16, "ASCII sub-type:");
    place(DriverName, ControlKind::EditField, kFieldColumn, 2, kDriverNameSlots, settings.driverName);
    // Without a mask the width is the number of slots, and so the longest name that can be typed.
    controls_[DriverName].width = kDriverNameSlots;
    // The port is stored from 0 and shown from 1: biosPort 0 appears as LPT1. "LPT" comes from the
    // mask, so the text holds just the digit.
    place(Port, ControlKind::EditField, kFieldColumn, 3, 4, std::to_string(settings.biosPort + 1));
    controls_[Port].mask = std::string("LPT") + kMaskSlot;
    place(LineFeed, ControlKind::CheckBox, 2, 4, 40, "Line feed after carriage return");
    controls_[LineFeed].checked = settings.lineFeed;
    place(Subtype, ControlKind::EditField, kFieldColumn, 5, kSubtypeSlots, std::to_string(settings.asciiSubtype));
    controls_[Subtype].width = kSubtypeSlots;
    place(OkButton, ControlKind::PushButton, 10, 8, 10, "OK");
    place(CancelButton, ControlKind::PushButton, 24, 8, 12, "Cancel");
  }

  // Runs the dialog; the settings on OK, nullopt on Cancel or Esc.
  std::optional<PrinterSettings> run() {
    drawTitledBox(desktop_.screen(), box_, "Setup");
    desktop_.screen().put(box_.column + 2, box_.row + kKeysRow, kKeys, attr::Dimmed, box_);
    focusOn(DriverName);
    std::optional<Event> approved;
    for (;;) {
      // Every control is redrawn each round, since the last one may have changed the focus, a text
      // or the check mark.
      for (int i = 0; i < kSlots; ++i) desktop_.drawControl(controls_[i], i == focus_);
      // The exchange empties `approved` as it is handed over, so a click that moved the focus
      // reaches the new control once and is not repeated in the next round.
      const ControlResult r = desktop_.runControl(controls_[focus_], {}, std::exchange(approved, std::nullopt));
      switch (r.reason) {
        case ControlStop::Escape: return std::nullopt;
        case ControlStop::Pressed:
          // A press means whatever the focused control is: Cancel ends the dialog, OK falls
          // through to the check of the values, and the check box just goes round the loop.
          if (focus_ == CancelButton) return std::nullopt;
          if (focus_ != OkButton) break;  // a check box was toggled
          [[fallthrough]];
        case ControlStop::Complete:
          // When a value is wrong, accepted() has already moved the focus, and the loop carries on
          // with the entries as typed.
          if (std::optional<PrinterSettings> settings = accepted()) return settings;
          break;
        case ControlStop::LeaveBackwards: moveFocus(-1); break;
        // Relies on Leave carrying the event that ended the control.
        case ControlStop::Leave: approved = leave(*r.pending); break;
        case ControlStop::Other:
          if (r.pending && r.pending->kind == EventKind::Help)
            (void)desktop_.startupMessageBox(kStartupBoxEnterOnly, "Setup", kHelp);
          break;
        default: break;
      }
    }
  }

 private:
  // Takes cells relative to the box and stores the rectangle in screen units, the form in which
  // leave() compares it with a click.
  void place(Slot slot, ControlKind kind, int column, int row, int columns, std::string text) {
    Control& c = controls_[slot];
    c.kind = kind;
    c.rect = cellsToUnits({box_.column + column, box_.row + row, columns, 1});
    c.text = std::move(text);
  }

  void focusOn(int slot) {
    focus_ = slot;
    Control& c = controls_[slot];
    // Marks the whole text as selected, so typing replaces the old value.
    if (c.kind == ControlKind::EditField) c.untouched = true;
  }

  void moveFocus(int direction) {
    const int first = DriverName, count = kSlots - DriverName;
    // Cycles through the six controls from DriverName on, leaving out the labels. From
    // CancelButton, +1 gives (5 + 1) % 6 = 0, the driver name; from there -1 gives -1, made
    // positive as 5, Cancel again.
    focusOn(first + ((focus_ - first + direction) % count + count) % count);
  }

  // Where the focus goes on leaving a control; a click on another control
  // is handed to it.
  std::optional<Event> leave(const Event& pending) {
    if (pending.kind != EventKind::Mouse) {
      // Up and Left go back; other events that leave a control go forward.
      moveFocus(pending.isKey(keys::Up) || pending.isKey(keys::Left) ? -1 : +1);
      return std::nullopt;
    }
    // Starts behind the labels, so a click on one of them does not take the focus.
    for (int i = DriverName; i < kSlots; ++i) {
      if (!controls_[i].rect.contains(pending.x, pending.y)) continue;
      focusOn(i);
      return pending;
    }
    // A click that hits no control is dropped and the focus stays.
    return std::nullopt;
  }

  // The settings when every field holds a valid value; otherwise the
  // focus goes to the first wrong one.
  std::optional<PrinterSettings> accepted() {
    const std::string port = trimmed(controls_[Port].text);
    const std::string subtype = trimmed(controls_[Subtype].text);
    // Accepts exactly one digit from 1 to 3. The driver name is not checked, because empty means
    // that no driver is loaded.
    const bool portValid = port.size() == 1 && port[0] >= '0' + kLowestPort && port[0] <= '0' + kHighestPort;
    if (!portValid || !allDigits(subtype)) {
      desktop_.beep();
      // The port comes first in focus order, so it gets the focus when both values are wrong.
      focusOn(portValid ? Subtype : Port);
      return std::nullopt;
    }
    // Undoes the shift made for display: '2' gives 2 - 1 = 1, which is LPT2.
    return PrinterSettings{trimmed(controls_[DriverName].text), port[0] - '0' - kLowestPort,
                           controls_[LineFeed].checked, std::stoi(subtype)};
  }

  Desktop& desktop_;
  CellRect box_;
  std::vector<Control> controls_;
  int focus_ = DriverName;
};

}  // namespace

void runSetupAccessory(Desktop& desktop) {
  const std::optional<PrinterSettings> settings = SetupDialog(desktop, desktop.printerSettings()).run();
  // Cancel and Esc give no settings, so nothing is stored and no message appears; the box is shown
  // just when storing reports failure.
  if (settings && !desktop.setPrinterSettings(*settings))
    (void)desktop.startupMessageBox(kStartupBoxEnterOnly, "Setup", "The printer settings could not be saved.");
}

}  // namespace kestril
