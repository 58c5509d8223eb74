/*
 * Asks the three questions of a check print run, each in its own window: what to print and from
 * which number, where the sample's pointer line fell, and which check came out wrong first. Each
 * dialog builds a table of field specs, runs it through runAndKeep, reads the answers while the
 * window still stands and then closes it. The first two turn a cancelled or vanished window into a
 * plain negative result; the last keeps asking until it has a usable answer or its window is gone.
 */
#include "checks/print_checks_dialogs.h"

#include <array>
#include <string>
#include <vector>

#include "checks/check_alignment.h"
#include "common/date_text.h"
#include "common/edit_mask.h"
#include "register/fields/date_fields.h"
#include "register/fields/field_access.h"
#include "register/fields/number_fields.h"
#include "register/fields/radio_group.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

constexpr int kNumberWidth = 5;

// "+" or "=" adds 1, "-" or "_" takes 1 away; `fallback` where the step leaves the numbers.
KeyHandler formNumberStepKeys(WindowRing& ring, std::int32_t fallback) {
  // Only the four step keys are acted on and answer false; everything else answers true with the
  // field untouched.
  return [&ring, fallback](Form& form, Field& field, Event& event) {
    if (event.kind != EventKind::Key) return true;
    // On a US keyboard each pair shares one key, so stepping works with or without Shift.
    const int step = event.code == '+' || event.code == '=' ? +1 : event.code == '-' || event.code == '_' ? -1 : 0;
    if (step == 0) return true;
    // Steps from the text now in the field, so it builds on what the user has typed and not on the
    // opening number.
    setFieldText(field, checkNumberText(steppedFormNumber(field.control.text, step, fallback)));
    redrawField(ring, form, indexOfField(form, field));
    return false;
  };
}

FieldSpec numberSpec(WindowRing& ring, Rect rect, std::string text, std::int32_t fallback) {
  return {.kind = ControlKind::EditField,
          .rect = rect,
          .text = std::move(text),
          .width = kNumberWidth,
          .keyHandler = formNumberStepKeys(ring, fallback)};
}

FieldSpec label(int column, int row, std::string_view text) {
  return {.kind = ControlKind::StaticText,
          .rect = cellRect(column, row, static_cast<int>(text.size())),
          .text = std::string(text)};
}

// Runs the window's dialog; the key it ended with, None once it was closed.
Event runAndKeep(WindowRing& ring, Window*& window, WindowSpec dialog) {
  ring.createWindow(std::move(dialog));
  const Event ending = runDialog(ring);
  // `window` must be the variable the spec names as owner: it is looked at again after the dialog,
  // and null there means the window was closed, so the caller must not touch its form.
  return window ? ending : Event{};
}

// The values index the table in runPrintChecksDialog, so both must keep the same order. Regular
// and Voucher must stay neighbours as well, since radioGroup gets only the first of them and the
// count 2.
enum PrintChecksField { DateLabel, Date, NumberLabel, Number, Regular, Voucher, Help, PrintButton, Sample, Cancel };

}  // namespace

PrintChecksChoice runPrintChecksDialog(WindowRing& ring, const PackedDate& today, PackedDate throughDate,
                                       std::int32_t nextNumber, CheckStyle style) {
  // The date field's validator and key handler work on this through `date`; starting it at
  // throughDate means an unedited field gives that date back.
  PackedDate entered = throughDate;
  const DateEntry date{today, entered};
  Window* window = nullptr;
  const std::vector<FieldSpec> table = {
      label(2, 1, "Print checks dated through:"),
      {.kind = ControlKind::EditField,
       .rect = cellRect(31, 1, 8),
       .text = date_to_field_text(throughDate),
       .mask = std::string(editmask::kFullDate),
       .validator = makeFullDateValidator(ring, date),
       .keyHandler = makeFullDateKeyHandler(date)},
      label(2, 3, "Starting check number:"),
      numberSpec(ring, cellRect(31, 3, kNumberWidth), checkNumberText(nextNumber), kFallbackStartingNumber),
      {.kind = ControlKind::RadioButton,
       .rect = cellRect(4, 5, 18),
       .text = "Regular Checks",
       .keyHandler = radioGroup(ring, Regular, 2)},
      {.kind = ControlKind::RadioButton,
       .rect = cellRect(24, 5, 18),
       .text = "Voucher Checks",
       .keyHandler = radioGroup(ring, Regular, 2)},
      label(2, 7, "For help in positioning checks, press Sample."),
      {.kind = ControlKind::PushButton,
       .rect = cellRect(4, 9, 9),
       .text = "Print",
       .answer = kAnswerOk,
       .isDefault = true},
      {.kind = ControlKind::PushButton, .rect = cellRect(18, 9, 10), .text = "Sample", .hotKey = keys::alt('S')},
      {.kind = ControlKind::PushButton, .rect = cellRect(33, 9, 10), .text = "Cancel", .answer = kAnswerCancel},
  };
  Form form = buildForm(table);
  form.field(Regular).control.checked = style == CheckStyle::Regular;
  form.field(Voucher).control.checked = style == CheckStyle::Voucher;
  const Event ending = runAndKeep(ring, window,
                                  {.owner = &window,
                                   .rect = {1500, 1100, 5000, 2640},
                                   .title = "Print Checks",
                                   .flags = windowflag::SaveScreen,
                                   .helpNumber = help::kPrintChecks,
                                   .form = std::move(form)});
  PrintChecksChoice choice;
  // Print ends with Enter and Sample, which has no answer of its own, with its hot key Alt+S. Any
  // other ending, or a closed window, leaves the choice at its default, Cancel.
  if (window && (ending.isKey(keys::Enter) || ending.isKey(keys::alt('S')))) {
    Form& shown = *window->form;
    choice.action = ending.isKey(keys::Enter) ? PrintChecksChoice::Action::Print : PrintChecksChoice::Action::Sample;
    choice.throughDate = entered;
    // Text that does not read as a check number gives kFallbackStartingNumber, so the caller has a
    // number to store.
    choice.startingNumber = readCheckNumberField(shown.field(Number).control.text).value_or(kFallbackStartingNumber);
    choice.style = shown.field(Voucher).control.checked ? CheckStyle::Voucher : CheckStyle::Regular;
  }
  (void)ring.closeWindow(&window);
  return choice;
}

std::optional<int> runSampleCheckDialog(WindowRing& ring, CheckStyle style) {
  constexpr std::array<std::string_view, 7> kLines = {"DO NOT MOVE CHECKS IN THE PRINTER",
                                                      "If the sample check printed correctly, press OK.",
                                                      "Otherwise, type the position number pointed to by",
                                                      "the pointer line on the sample check.  Kestril will",
                                                      "automatically reposition the checks and print",
                                                      "another sample check.",
                                                      "<===== POINTER LINE ===== POINTER LINE =====>"};
  // 0 stands for no number typed; the validator's range starts at 1, so it cannot be mistaken for
  // an entry.
  int position = 0;
  std::vector<FieldSpec> table;
  // The heading takes row 0 and the others move down one, leaving row 1 empty: the second text is
  // in row 2 and the pointer line, the seventh, in row 7.
  for (std::size_t line = 0; line < kLines.size(); ++line)
    table.push_back(label(2, static_cast<int>(line) + (line == 0 ? 0 : 1), kLines[line]));
  table.push_back(label(2, 10, "Position number:"));
  table.push_back({.kind = ControlKind::EditField,
                   .rect = cellRect(19, 10, 2),
                   .width = 2,
                   .validator = makeNumberRangeValidator(
                       ring, {.minimum = 1, .maximum = highestPosition(style), .emptyAllowed = true}, position)});
  table.push_back({.kind = ControlKind::PushButton,
                   .rect = cellRect(12, 12, 8),
                   .text = "OK",
                   .answer = kAnswerOk,
                   .isDefault = true});
  table.push_back(
      {.kind = ControlKind::PushButton, .rect = cellRect(30, 12, 10), .text = "Cancel", .answer = kAnswerCancel});
  Window* window = nullptr;
  const Event ending = runAndKeep(ring, window,
                                  {.owner = &window,
                                   .rect = {1300, 900, 5500, 3080},
                                   .title = "Sample Check",
                                   .flags = windowflag::SaveScreen,
                                   .helpNumber = help::kSampleCheck,
                                   .form = buildForm(table)});
  // Worked out before closeWindow, because it tests the same `window` pointer that closeWindow is
  // given.
  const bool typed = window && ending.isKey(keys::Enter) && position != 0;
  (void)ring.closeWindow(&window);
  return typed ? std::optional<int>(position) : std::nullopt;
}

std::size_t runChecksPrintedDialog(WindowRing& ring, const PrintedChecks& run) {
  const std::int32_t first = run.first, last = run.last();
  // The longer text fits: its fixed part is 22 characters and two 32-bit numbers take at most 11
  // each, so 45 bytes with the closing null.
  char printed[64];
  // By the count, not by the numbers: a run past 99,999 ends at a lower number.
  if (run.count > 1)
    std::snprintf(printed, sizeof printed, "Checks #%ld to #%ld printed.", static_cast<long>(first),
                  static_cast<long>(last));
  else
    std::snprintf(printed, sizeof printed, "Check #%ld printed.", static_cast<long>(first));
  const std::string heading = printed;
  // Serves both the window's width and the centring: "Check #101 printed." has 19 characters and
  // starts in column (56 - 19) / 2 = 18.
  constexpr int kColumns = 56;
  for (;;) {
    // Built anew on each pass, so after a refused answer the number field comes up empty again.
    const std::vector<FieldSpec> table = {
        label((kColumns - static_cast<int>(heading.size())) / 2, 0, heading),
        label(2, 2, "If all checks printed OK, press Enter to continue."),
        label(2, 3, "Otherwise, type the number of the first check"),
        label(2, 4, "which printed incorrectly and press Enter."),
        label(2, 6, "First incorrectly printed check:"),
        numberSpec(ring, cellRect(36, 6, kNumberWidth), "", first),
        {.kind = ControlKind::PushButton,
         .rect = cellRect(24, 8, 8),
         .text = "OK",
         .answer = kAnswerOk,
         .isDefault = true},
    };
    Window* window = nullptr;
    const Event ending = runAndKeep(ring, window,
                                    {.owner = &window,
                                     .rect = {1100, 1100, kColumns * kUnitsPerColumn, 2200},
                                     .title = "Did checks print OK?",
                                     .flags = windowflag::SaveScreen,
                                     .helpNumber = help::kDidChecksPrint,
                                     .form = buildForm(table)});
    // Field 5 is the number field, after five labels; a label added before it would make this read
    // the wrong field. The text is copied out because the form belongs to the window closed next.
    const std::string answer = window ? window->form->field(5).control.text : std::string();
    (void)ring.closeWindow(&window);
    if (ending.kind == EventKind::None) return 0;  // the dialog went with every window: nothing is numbered
    if (!ending.isKey(keys::Enter)) continue;      // the numbers depend on an answer
    // An answer that gives no count falls through to the message, and the loop asks again.
    if (const std::optional<std::size_t> correct = checksPrintedCorrectly(answer, run)) return *correct;
    char message[80];
    std::snprintf(message, sizeof message, "Please enter a number between %ld and %ld.", static_cast<long>(first),
                  static_cast<long>(last));
    (void)messageBox(ring, 0, "Invalid Check Number", {message});
  }
}

}  // namespace kestril
