#include <algorithm>
#include <vector>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "register/fields/date_fields.h"
#include "shell/app/program.h"
#include "shell/app/start_sequence.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

DosDate toDosDate(PackedDate date) { return {full_year_of(date), month_of(date), day_of(date), 0}; }

// A machine date that packs to 0 lies after 2027: DOS dates begin in 1980.
void tellDateUnusable(Program& program) {
  (void)messageBox(program.windows, 0, "W A R N I N G",
                   {"The computer's date is after 12/31/2027.", "Please enter today's date."});
}

// The dialog once. Without `required` OK and Cancel end it; with it there
// is only OK and Esc leaves the dialog up. True when a date was entered:
// it is then today and the DOS date.
bool askForDate(Program& program, bool required) {
  const PackedDate shown = std::max(program.today, program.settings.lastRunDate);
  // A missing year and the step keys start from today; while the machine
  // gives none, from the date shown (or the last date that can be entered).
  const PackedDate fieldToday = program.today != 0 ? program.today : shown != 0 ? shown : kLastEnteredDate;
  PackedDate entered = 0;
  const DateEntry entry{fieldToday, entered};
  std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = cellRect(1, 1, 14), .text = " Today's Date:"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(16, 1, 8),
       .text = shown != 0 ? date_to_field_text(shown) : std::string(),
       .mask = std::string(editmask::kFullDate),
       .validator = makeFullDateValidator(program.windows, entry),
       .keyHandler = makeFullDateKeyHandler(entry)},
      {.kind = ControlKind::PushButton,
       .rect = cellRect(required ? 11 : 4, 3, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
  };
  if (!required)
    table.push_back(
        {.kind = ControlKind::PushButton, .rect = cellRect(16, 3, 10), .text = "Cancel", .answer = kAnswerCancel});
  Window* window = nullptr;
  program.windows.createWindow({.owner = &window,
                                .rect = {2400, 1800, 3000, 1100},
                                .title = "Set Date",
                                .flags = windowflag::SaveScreen,
                                .helpNumber = help::kSetDate,
                                .form = buildForm(table)});
  Event ending = runDialog(program.windows);
  while (required && window && ending.isKey(keys::Esc)) ending = runDialog(program.windows);
  const bool confirmed = window && ending.isKey(keys::Enter) && entered != 0;
  if (confirmed) {
    program.today = entered;
    (void)program.machine.dos().setDate(toDosDate(entered));
  }
  (void)program.windows.closeWindow(&window);
  return confirmed;
}

}  // namespace

PackedDate packDosDate(const DosDate& date) {
  if (date.year < kBaseYear || date.year > kLastPackedYear) return 0;
  return make_packed_date(date.year, date.month, date.day);
}

void setDate(Program& program) {
  if (program.today != 0) {
    (void)askForDate(program, false);
    return;
  }
  // Without a date nothing may go on: the menus wait (an account set up
  // meanwhile would be dated 0), and the dialog comes back whatever closed it.
  tellDateUnusable(program);
  WindowRing& windows = program.windows;
  const CommandHook commands = windows.commandHook();
  windows.setCommandHook({});
  while (!askForDate(program, true)) {}
  windows.setCommandHook(commands);
}

}  // namespace kestril
