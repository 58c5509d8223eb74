/*
 * Lets the user pick one of the stored page setups from a list and edit it in a second dialog. The
 * edit dialog works on local copies of the name and the four numbers, which the field validators
 * fill, and on the state of its check boxes and radio buttons. OK copies all of these into the
 * setup together, after a check that the two page lengths agree. Fields are reached by number, so
 * the enum and the order in which the form is built must match.
 */
#include "reports/page_setup_dialog.h"

#include <array>
#include <cassert>
#include <string>
#include <vector>

#include "common/padding.h"
#include "register/fields/field_access.h"
#include "register/fields/number_fields.h"
#include "register/fields/radio_group.h"
#include "reports/control_codes_dialog.h"
#include "reports/dialog_layout.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/message_box.h"
#include "storage/settings_block.h"

namespace kestril {

namespace {

// What the dialog edits before OK stores it.
struct PageSetupValues {
  int leftMargin = 0, printedLineWidth = 0, totalLines = 0, printedLines = 0;
};

struct NumberItem {
  const char* label;
  int y;
  // Has to hold the largest number of `range`: 255 needs 3 columns, 99 needs 2.
  int columns;
  NumberRange range;
  int PageSetupValues::*value;
};
constexpr std::array<NumberItem, 4> kNumbers = {{
    {"Left margin:", 550, 2, {0, 80}, &PageSetupValues::leftMargin},
    {"Printed line width:", 880, 3, {60, 255}, &PageSetupValues::printedLineWidth},
    {"Total lines per page:", 1210, 2, {20, 99}, &PageSetupValues::totalLines},
    {"Printed lines per page:", 1540, 2, {20, 99}, &PageSetupValues::printedLines},
}};
// The position in this array is the value stored in `charactersPerInch`, so "16.7" is 2, and
// reordering would change the meaning of saved setups.
constexpr std::array<const char*, 3> kPitches = {"10", "12", "16.7"};
constexpr std::array<int, 3> kPitchLabelX = {800, 1400, 2000};

// The form's fields, in the order of their lines (a field drawn later
// may cover the line below it): each label before its field. Focus goes
// through them in that order.
enum PageSetupField : int {
  NameField = 1,
  FirstNumber = 3,  // each number after its label
  // The four numbers are fields 3, 5, 7 and 9, each after its label, which puts this box at 3 + 2
  // x 4 - 1 = 10.
  PauseBox = FirstNumber + 2 * static_cast<int>(kNumbers.size()) - 1,
  SendBox,
  PitchLabel,
  FirstPitch,
  EditCodesButton = FirstPitch + static_cast<int>(kPitches.size()),
  OkButton,
  CancelButton,
};
constexpr keys::KeyCode kEditCodesKey = keys::alt('E');
constexpr int kLabelX = 300, kNumberX = 2700, kButtonY = 3190;

// Stores the typed name without its surrounding blanks, and refuses an empty one after a message.
// The validator keeps references to `ring` and `name`, so both must outlive the form.
FieldValidator nameValidator(WindowRing& ring, std::string& name) {
  return [&ring, &name](Form&, Field& field) {
    const std::string typed(without_surrounding_blanks(field.control.text));
    if (typed.empty()) {
      (void)messageBox(ring, 0, "Empty Name", {"Please enter a page setup name"});
      return false;
    }
    name = typed;
    return true;
  };
}

// The order of additions here is the order of `PageSetupField`. Adding, removing or moving a field
// means changing the enum as well.
Form buildPageSetupForm(WindowRing& ring, const PageSetup& setup, std::string& name, PageSetupValues& values) {
  std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = placedAt(kLabelX, 220, 12), .text = "Setup Name:"},
      {.kind = ControlKind::EditField,
       .rect = placedAt(1700, 220, kPageSetupNameWidth - 1),
       .text = setup.name,
       .width = kPageSetupNameWidth - 1,
       .validator = nameValidator(ring, name)}};
  for (const NumberItem& item : kNumbers) {
    table.push_back({.kind = ControlKind::StaticText, .rect = placedAt(kLabelX, item.y, 23), .text = item.label});
    table.push_back({.kind = ControlKind::EditField,
                     .rect = placedAt(kNumberX, item.y, item.columns),
                     .text = std::to_string(values.*item.value),
                     .width = item.columns,
                     .validator = makeNumberRangeValidator(ring, item.range, values.*item.value)});
  }
  table.push_back({.kind = ControlKind::CheckBox, .rect = placedAt(600, 1870, 22), .text = "Pause"});
  table.push_back({.kind = ControlKind::CheckBox, .rect = placedAt(600, 2200, 26), .text = "Send control sequence"});
  table.push_back(
      {.kind = ControlKind::StaticText, .rect = placedAt(kLabelX, 2530, 21), .text = "Characters per inch:"});
  for (int i = 0; i < static_cast<int>(kPitches.size()); ++i)
    table.push_back(
        {.kind = ControlKind::RadioButton,
         .rect = placedAt(kPitchLabelX[static_cast<std::size_t>(i)] - 300, 2860,
                          4 + static_cast<int>(std::string_view(kPitches[static_cast<std::size_t>(i)]).size())),
         .text = kPitches[static_cast<std::size_t>(i)],
         .keyHandler = radioGroup(ring, FirstPitch, static_cast<int>(kPitches.size()))});
  // Has a hot key and no answer of its own; the loop in `edit_page_setup` recognizes that key and
  // runs the dialog again afterwards.
  table.push_back({.kind = ControlKind::PushButton,
                   .rect = placedAt(100, kButtonY, 12),
                   .text = "Edit Codes",
                   .hotKey = kEditCodesKey});
  table.push_back({.kind = ControlKind::PushButton,
                   .rect = placedAt(1500, kButtonY, 8),
                   .text = "OK",
                   .answer = kAnswerOk,
                   .isDefault = true});
  table.push_back({.kind = ControlKind::PushButton,
                   .rect = placedAt(2500, kButtonY, 10),
                   .text = "Cancel",
                   .answer = kAnswerCancel});
  Form form = buildForm(table);
  // Catches a wrong number of fields, but not two that have changed places.
  assert(form.fieldCount() == CancelButton + 1);
  form.field(PauseBox).control.checked = setup.pauseBetweenPages;
  form.field(SendBox).control.checked = setup.sendControlCodes;
  // A stored value above 2 selects the last pitch. Without the limit, 3 would give field 16, the
  // Edit Codes button.
  form.field(FirstPitch + std::min<int>(setup.charactersPerInch, 2)).control.checked = true;
  return form;
}

// Returns the position of the first button that is on, or ten characters per inch when none is.
std::uint8_t chosenPitch(Form& form) {
  for (int i = 0; i < static_cast<int>(kPitches.size()); ++i)
    if (form.field(FirstPitch + i).control.checked) return static_cast<std::uint8_t>(i);
  return pitch::Ten;
}

}  // namespace

bool edit_page_setup(WindowRing& ring, PageSetup& setup) {
  std::string name = setup.name;
  PageSetupValues values{setup.leftMargin, setup.printedLineWidth, setup.totalLinesPerPage, setup.printedLinesPerPage};
  Window* window = nullptr;
  ring.createWindow({.owner = &window,
                     .rect = {2200, rowToUnits(3), columnToUnits(36), rowToUnits(16)},
                     .title = "Page Setup",
                     .flags = windowflag::SaveScreen,
                     .form = buildPageSetupForm(ring, setup, name, values)});
  bool confirmed = false;
  while (window) {
    const Event ending = runDialog(ring);
    // A dialog whose window is no longer in front ends without a key: the
    // next run would run the window in front instead.
    if (!window || ending.kind != EventKind::Key || ending.isKey(keys::Esc)) break;
    Form& form = *window->form;
    if (ending.isKey(kEditCodesKey)) {
      // Starts from the check box rather than the setup, so a tick not yet confirmed goes into the
      // codes dialog and comes back; it reaches the setup with OK.
      bool send = form.field(SendBox).control.checked;
      edit_control_codes(ring, setup, send);
      form.field(SendBox).control.checked = send;
      redrawField(ring, form, SendBox);
      continue;
    }
    if (!ending.isKey(keys::Enter)) continue;
    // Each validator knows its own range only, so the pair is compared here: 66 total with 70
    // printed is refused, equal numbers pass.
    if (values.printedLines > values.totalLines) {
      (void)messageBox(ring, 0, "Problem", {"Printed lines per page must not exceed", "total lines per page."});
      continue;
    }
    setup.name = name;
    // The ranges in `kNumbers` keep these casts lossless: 80 fits the margin's 8 bits, 255 and 99
    // fit 16. Raising a limit means checking the type here.
    setup.leftMargin = static_cast<std::uint8_t>(values.leftMargin);
    setup.printedLineWidth = static_cast<std::uint16_t>(values.printedLineWidth);
    setup.totalLinesPerPage = static_cast<std::uint16_t>(values.totalLines);
    setup.printedLinesPerPage = static_cast<std::uint16_t>(values.printedLines);
    setup.pauseBetweenPages = form.field(PauseBox).control.checked;
    setup.sendControlCodes = form.field(SendBox).control.checked;
    setup.charactersPerInch = chosenPitch(form);
    confirmed = true;
    break;
  }
  (void)ring.closeWindow(&window);
  return confirmed;
}

bool choose_page_setup(WindowRing& ring, SettingsBlock& settings) {
  Window* window = nullptr;
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::Program,
       .rect = {300, 220, 1800, rowToUnits(8)},
       .lineCount = kPageSetupCount,
       .formatLine = [&settings](
                         int index,
                         std::string& text) { text = settings.pageSetups[static_cast<std::size_t>(index)].name; }},
      {.kind = ControlKind::PushButton,
       .rect = placedAt(200, 2200, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = placedAt(1400, 2200, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  ring.createWindow({.owner = &window,
                     .rect = {2700, rowToUnits(5), columnToUnits(26), rowToUnits(12)},
                     .title = "Choose Page Setup",
                     .flags = windowflag::SaveScreen,
                     .form = buildForm(table)});
  const Event ending = runDialog(ring);
  int chosen = -1;
  // A negative current line counts as the first setup, while -1 in `chosen` still means that no
  // choice was made. The line is read before the window closes, since the list belongs to its
  // form.
  if (window && ending.isKey(keys::Enter)) chosen = std::max(0, window->form->field(0).list->currentLine);
  (void)ring.closeWindow(&window);
  if (chosen < 0) return false;
  // Edits the entry in the settings block itself, so nothing has to be copied back.
  return edit_page_setup(ring, settings.pageSetups[static_cast<std::size_t>(chosen)]);
}

}  // namespace kestril
