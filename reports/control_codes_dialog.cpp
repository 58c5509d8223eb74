/*
 * Runs a modal form with two text fields and copies them into the page setup only when the dialog
 * ends with Enter. The texts are read from the window's form before the window is closed, and the
 * send flag is settled afterwards. Any other ending leaves both the setup and the flag as they
 * were.
 */
#include "reports/control_codes_dialog.h"

#include <vector>

#include "reports/dialog_layout.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

// Serves as both the width on screen and the width of the field, so the two stay equal.
constexpr int kCodesColumns = static_cast<int>(kControlCodesWidth) - 1;
// In the order of their lines, each label before its field.
enum ControlCodesField : int { StartLabel, StartCodes, EndLabel, EndCodes };

bool askToSendCodes(WindowRing& ring) {
  return messageBox(ring, buttonset::YesNo, "Control Codes Turned Off",
                    {"You have entered control codes, but the", "checkbox to send the control codes to the",
                     "printer is turned off.  Do you want to send", "these codes to the printer?"}) == kAnswerYes;
}

}  // namespace

void edit_control_codes(WindowRing& ring, PageSetup& setup, bool& sendCodes) {
  // The first four items must keep the order of ControlCodesField, whose values are used as field
  // indexes when the texts are read back.
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = placedAt(50, 220, 16), .text = "Before printing:"},
      {.kind = ControlKind::EditField,
       .rect = placedAt(1700, 220, kCodesColumns),
       .text = setup.startCodes,
       .width = kCodesColumns},
      {.kind = ControlKind::StaticText, .rect = placedAt(50, 550, 16), .text = "After printing:"},
      {.kind = ControlKind::EditField,
       .rect = placedAt(1700, 550, kCodesColumns),
       .text = setup.endCodes,
       .width = kCodesColumns},
      {.kind = ControlKind::PushButton,
       .rect = placedAt(2900, 990, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = placedAt(4000, 990, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  Window* window = nullptr;
  ring.createWindow({.owner = &window,
                     .rect = {100, rowToUnits(7), columnToUnits(78), rowToUnits(6)},
                     .title = "Edit Control Codes",
                     .flags = windowflag::SaveScreen,
                     .form = buildForm(table)});
  const Event ending = runDialog(ring);
  if (window && ending.isKey(keys::Enter)) {
    setup.startCodes = window->form->field(StartCodes).control.text;
    setup.endCodes = window->form->field(EndCodes).control.text;
  }
  // Worked out before closeWindow, which is given the address of `window`.
  const bool accepted = window && ending.isKey(keys::Enter);
  (void)ring.closeWindow(&window);
  if (!accepted) return;
  // Two empty texts clear the flag without asking. The question comes only when there is a code
  // and the flag is off; a flag already on stays on.
  if (setup.startCodes.empty() && setup.endCodes.empty())
    sendCodes = false;
  else if (!sendCodes)
    sendCodes = askToSendCodes(ring);
}

}  // namespace kestril
