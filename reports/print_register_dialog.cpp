/*
 * Asks for the dates and options of a register listing and returns them only once they form a
 * valid range. The dates reach the local range through the entries given to the date fields, while
 * the title and boxes are read from the form after OK. The caller's choices are written only then,
 * so Esc leaves them as they were.
 */
#include "reports/print_register_dialog.h"

#include <vector>

#include "common/date_text.h"
#include "common/edit_mask.h"
#include "register/fields/date_fields.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr int kTitleWidth = 36;
constexpr int kClientColumns = 60, kClientRows = 11;

// The form's fields, in focus order.
enum PrintRegisterField { FromLabel, From, ToLabel, To, TitleLabel, Title, OneLine, Splits, OkButton, CancelButton };

const std::vector<std::string> kInvalidRange = {"\"To\" date must not precede \"From\" date."};

// The date shown and the one named by entry must be the same range member: the first fills the
// opening text, the second serves the validator and the key handler.
FieldSpec dateField(WindowRing& windows, int column, PackedDate shown, const DateEntry& entry) {
  return {.kind = ControlKind::EditField,
          .rect = cellRect(column, 1, editmask::slot_count(editmask::kFullDate) + 2),
          .text = date_to_field_text(shown),
          .mask = std::string(editmask::kFullDate),
          .validator = makeFullDateValidator(windows, entry),
          .keyHandler = makeFullDateKeyHandler(entry)};
}

// Each box's label stands four columns after it.
FieldSpec checkBox(int row, std::string_view label) {
  // The width covers the four columns before the label as well: "Print transaction splits" has 24
  // characters and gives 28.
  return {.kind = ControlKind::CheckBox,
          .rect = cellRect(4, row, 4 + static_cast<int>(label.size())),
          .text = std::string(label)};
}

}  // namespace

std::optional<ListingRange> ask_print_register(WindowRing& windows, const PackedDate& today, PackedDate lastDate,
                                               PrintRegisterChoices& choices) {
  // A last date of 0 stands for no date, and today takes its place.
  const PackedDate last = lastDate != 0 ? lastDate : today;
  // A last date of June 15, 1994 proposes January 1, 1994 to June 15, 1994. The range is declared
  // ahead of the window because the date fields work on it while the dialog runs.
  ListingRange range{.from = make_packed_date(full_year_of(last), 1, 1), .to = last};
  // The entries must stay in the order of PrintRegisterField, whose values are used to look the
  // fields up.
  const std::vector<FieldSpec> table = {
      {.kind = ControlKind::StaticText, .rect = cellRect(4, 1, 24), .text = "Print transactions from:"},
      dateField(windows, 29, range.from, {today, range.from}),
      {.kind = ControlKind::StaticText, .rect = cellRect(39, 1, 3), .text = "to:"},
      dateField(windows, 43, range.to, {today, range.to}),
      {.kind = ControlKind::StaticText, .rect = cellRect(4, 3, 17), .text = "Title (optional):"},
      {.kind = ControlKind::EditField,
       .rect = cellRect(22, 3, kTitleWidth),
       .text = choices.title,
       .width = kTitleWidth},
      checkBox(5, "Print one line per transaction"),
      checkBox(7, "Print transaction splits"),
      {.kind = ControlKind::PushButton,
       .rect = cellRect(21, 9, 8),
       .text = "OK",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(32, 9, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  Form form = buildForm(table);
  form.field(OneLine).control.checked = choices.oneLine;
  form.field(Splits).control.checked = choices.splits;
  Window* window = nullptr;
  windows.createWindow(
      {.owner = &window,
       .rect = {columnToUnits(10), rowToUnits(6), columnToUnits(kClientColumns), rowToUnits(kClientRows)},
       .title = "Print Register",
       .flags = windowflag::SaveScreen,
       .helpNumber = help::kPrintRegister,
       .form = std::move(form)});
  std::optional<ListingRange> chosen;
  // The window is tested on each round, since it may also have gone while the message box was up.
  while (window && !chosen) {
    const Event ending = runDialog(windows);
    if (!window || !ending.isKey(keys::Enter)) break;
    // Equal dates pass and list a single day.
    if (range.to < range.from) {
      (void)messageBox(windows, buttonset::Ok, "Invalid Range", kInvalidRange);
      continue;
    }
    // The local form was moved into the window, so the answers have to be read from there, and
    // before the window is closed.
    const Form& answered = *window->form;
    // The title is stored as the field holds it; listing_title_line drops trailing blanks when
    // printing.
    choices = {.title = answered.field(Title).control.text,
               .oneLine = answered.field(OneLine).control.checked,
               .splits = answered.field(Splits).control.checked};
    chosen = range;
  }
  (void)windows.closeWindow(&window);
  return chosen;
}

}  // namespace kestril
