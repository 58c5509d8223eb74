// "Print To": the page setup and the destination of the next job.
#include <algorithm>
#include <string>
#include <vector>

#include "common/padding.h"
#include "register/fields/field_access.h"
#include "register/fields/file_name_field.h"
#include "register/fields/radio_group.h"
#include "reports/print/print_engine.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/window_ring.h"

namespace kestril {

namespace {

constexpr int kClientColumns = 44, kClientRows = 14;
constexpr int kListRows = 2 + kPageSetupCount;  // the heading, the six names and the room below
// With six setups the list fills rows 0 to 7, so the destination stands on row 9, the file name on
// row 10 and the buttons on row 12. Eight setups would push the file name onto the buttons' row.
constexpr int kDestinationRow = kListRows + 1;
constexpr int kFileNameColumns = 30;

// The form's fields, in focus order.
enum PrintToField {
  // The values index the form, so their order must match the table in printToForm. FileButton must
  // directly follow PrinterButton, because the radio group is given as a first field and a count
  // of 2.
  SetupList,
  PrintToLabel,
  PrinterButton,
  FileButton,
  FileNameLabel,
  FileName,
  OkButton,
  CancelButton
};

// The form belongs to the window, so form() and fileChosen() may be called only while window is
// not null.
struct PrintToDialog {
  WindowRing& ring;
  Window* window = nullptr;
  FileNameEntry entry;

  Form& form() { return *window->form; }
  bool fileChosen() { return form().field(FileButton).control.checked; }
};

// "Printer" or "File": the file name can be typed only for "File".
KeyHandler destinationChoice(WindowRing& ring) {
  return radioGroup(ring, PrinterButton, 2, [&ring](Form& form) {
    Control& name = form.field(FileName).control;
    // Only the lowest bit follows the choice: a state of 5 becomes 4 under Printer and 5 again
    // under File, the other bits being kept.
    name.state = form.field(FileButton).control.checked ? (name.state | 1) : (name.state & ~1);
    redrawField(ring, form, FileName);
  });
}

Form printToForm(PrintToDialog& dialog, const std::array<PageSetup, kPageSetupCount>& setups, bool printerOnly,
                 bool fileChosen, bool singleFloppy) {
  // The list formats its lines through a reference to setups, so setups must outlive the form.
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::Program,
       .rect = cellRect(1, 0, kClientColumns - 2, kListRows),
       .text = "Page setup:",
       .lineCount = kPageSetupCount,
       .formatLine = [&setups](int index, std::string& text) { text = setups[static_cast<std::size_t>(index)].name; }},
      {.kind = ControlKind::StaticText,
       .rect = cellRect(2, kDestinationRow, 10),
       .text = "Print to:",
       .enabled = !printerOnly},
      {.kind = ControlKind::RadioButton,
       .rect = cellRect(14, kDestinationRow, 12),
       .text = "Printer",
       .enabled = !printerOnly,
       .keyHandler = destinationChoice(dialog.ring)},
      {.kind = ControlKind::RadioButton,
       .rect = cellRect(28, kDestinationRow, 9),
       .text = "File",
       .enabled = !printerOnly,
       .keyHandler = destinationChoice(dialog.ring)},
      {.kind = ControlKind::StaticText, .rect = cellRect(2, kDestinationRow + 1, 11), .text = "File name:"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(13, kDestinationRow + 1, kFileNameColumns),
       .width = kFileNameColumns,
       .enabled = fileChosen,
       .validator =
           makeFileNameValidator(dialog.ring, {.extensionAllowed = true, .singleFloppy = singleFloppy}, dialog.entry)},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(9, kClientRows - 2, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(25, kClientRows - 2, 10),
       .text = "Cancel",
       .answer = kAnswerCancel},
  };
  Form form = buildForm(table);
  // Exactly one button starts checked, and it is File just when the file name field was built
  // enabled.
  form.field(PrinterButton).control.checked = !fileChosen;
  form.field(FileButton).control.checked = fileChosen;
  return form;
}

}  // namespace

int PrintEngine::print_to_dialog(bool printerOnly, int helpNumber, int initialSetup) {
  // Cleared first, so that a cancelled dialog or the Printer choice leaves no file name from an
  // earlier job.
  destinationFile_.clear();
  // A printer-only call opens on Printer without forgetting the remembered choice: if fileChosen_
  // is true it stays true, since the update after the dialog is skipped, and the next ordinary
  // call opens on File again.
  const bool fileChosen = fileChosen_ && !printerOnly;
  PrintToDialog dialog{services_.windows};
  services_.windows.createWindow(
      {.owner = &dialog.window,
       .rect = {columnToUnits(18), rowToUnits(6), columnToUnits(kClientColumns), rowToUnits(kClientRows)},
       .title = "Print To",
       .flags = windowflag::SaveScreen,
       .helpNumber = helpNumber,
       .form = printToForm(dialog, services_.pageSetups, printerOnly, fileChosen, services_.floppyCount == 1)});
  ListControl& list = *dialog.form().field(SetupList).list;
  (void)moveCurrentLine(services_.windows.desktop(), list, std::clamp(initialSetup, 0, kPageSetupCount - 1));
  const Event ending = runDialog(services_.windows);
  int chosen = kPrintToCancelled;
  // The window may be gone when runDialog returns, so it is tested before the list or the form is
  // touched. An ending other than Enter leaves the answer cancelled.
  if (dialog.window && ending.isKey(keys::Enter)) {
    // A current line of -1 gives setup 0, so the answer can be used as an index.
    chosen = std::max(0, list.currentLine);
    if (dialog.fileChosen()) destinationFile_ = without_surrounding_blanks(dialog.form().field(FileName).control.text);
    if (!printerOnly) fileChosen_ = dialog.fileChosen();
  }
  (void)services_.windows.closeWindow(&dialog.window);
  return chosen;
}

}  // namespace kestril
