/*
 * Runs the Set Date dialog and converts between DOS dates and the packed dates the program keeps.
 * The field's validator judges the typed text while the dialog runs; after Enter the same text is
 * parsed again and becomes the program's date and the DOS date.
 */
#include <algorithm>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "shell/field_table.h"
#include "shell/form_run.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "shell/start_sequence.h"

namespace kestril {

namespace {

// Index of the edit field in setDate's table; reordering the table must change it too.
constexpr int kDateField = 1;

DosDate toDosDate(PackedDate date) {
  return {full_year_of(date), month_of(date), day_of(date), 0};
}

}  // namespace

PackedDate packDosDate(const DosDate& date) {
  // Years that do not fit a packed date give 0, the same value setDate treats as no date.
  if (date.year < kBaseYear || date.year > kLastPackedYear) return 0;
  return make_packed_date(date.year, date.month, date.day);
}

void setDate(Program& program) {
  // Offers the later date: with today 3 May and a last run on 5 May, the field starts at 5 May.
  const PackedDate shown = std::max(program.today, program.settings.lastRunDate);
  const PackedDate today = program.today;
  const FieldSpec table[] = {
      {.kind = ControlKind::StaticText, .rect = cellRect(1, 1, 14), .text = " Today's Date:"},
      {.kind = ControlKind::EditField, .rect = cellRect(16, 1, 8), .text = date_to_field_text(shown),
       .mask = std::string(editmask::kFullDate),
       .validator =
           [&program, today](Form&, Field& field) {
             const DateTextResult read = read_date_text(field.control.text, today);
             if (read.check == DateCheck::Valid) return true;
             (void)messageBox(program.windows, 0, "P R O B L E M",
                              {read.check == DateCheck::OutOfRange ? std::string(kDateRangeMessage)
                                                                   : std::string("Invalid date.")});
             return false;
           }},
      {.kind = ControlKind::PushButton, .rect = cellRect(4, 3, 8), .text = "OK", .answer = kAnswerOk, .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(16, 3, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  Window* window = nullptr;
  program.windows.createWindow({.owner = &window,
                                .rect = {2400, 1800, 3000, 1100},
                                .title = "Set Date",
                                .flags = windowflag::SaveScreen,
                                .helpNumber = 42,
                                .form = buildForm(table)});
  const Event ending = runDialog(program.windows);
  // Another ending, or a window that was not created, leaves both dates as they were.
  if (window && ending.isKey(keys::Enter)) {
    const PackedDate entered = parse_date_text(window->form->field(kDateField).control.text, today);
    if (entered != 0) {
      // The DOS result is discarded, so the program's date changes even when DOS refuses the new
      // one.
      program.today = entered;
      (void)program.machine.dos().setDate(toDosDate(entered));
    }
  }
  (void)program.windows.closeWindow(&window);
}

}  // namespace kestril
