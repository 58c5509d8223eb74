/*
 * Shows one register row as a form and turns what is typed there into search criteria with a
 * direction. run_find_dialog fills the form from the caller's texts, waits for runDialog to end,
 * copies the fields back into those texts and closes the window; find_criteria_of then builds the
 * criteria. The amount takes its own path: both amount validators are handed the same Amount
 * variable, and the payment and deposit texts are only kept for the next showing, not parsed here.
 */
#include "register/find_dialog.h"

#include <array>

#include "common/edit_mask.h"
#include "register/fields/amount_keys.h"
#include "register/fields/amount_validators.h"
#include "register/fields/check_number_field.h"
#include "register/fields/cleared_mark_keys.h"
#include "register/fields/field_access.h"
#include "register/memo_category_check.h"
#include "shell/framework/draw_text.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_run.h"
#include "shell/framework/help_numbers.h"

namespace kestril {

namespace {

// The register row the dialog draws, and its fields under the headings.
constexpr std::string_view kBox =
    "\xBA NUM  \xBA           PAYEE/MEMO          \xBA  PAYMENT \xBA"
    "C\xBA  DEPOSIT \xBA";
// Columns of the vertical lines, which must match the places of \xBA in kBox. Each field of the
// row starts one column after a line: 1, 8, 40, 51 and 53. The last line at 63 makes the client
// area 64 columns wide.
constexpr std::array<int, 6> kBoxLines = {0, 7, 39, 50, 52, 63};
constexpr int kBoxRow = 0;
// Places in the field array of run_find_dialog, so a field moved there must be renumbered here.
// The memo comes last although it is drawn right under the payee.
constexpr int kNumField = 0, kPayeeField = 1, kPaymentField = 2, kClearedField = 3, kDepositField = 4, kMemoField = 5;
constexpr int kTextColumns = 31;
constexpr int kButtonRow = 5;
constexpr int kClientColumns = 64;
constexpr AmountColumns kColumns{.payment = kPaymentField, .deposit = kDepositField};
// The cleared criterion is the place of the typed mark in this string, plus one.
constexpr std::string_view kClearedMarks = "*.X";

FieldSpec edit(int column, int row, int columns, int width, std::string text) {
  return {
      .kind = ControlKind::EditField, .rect = cellRect(column, row, columns), .text = std::move(text), .width = width};
}

// Serves payment and deposit alike. The validator keeps a reference to the caller's value, which
// therefore has to outlive the form, and kColumns tells both handlers where the two amount fields
// are.
FieldSpec amount(int column, std::string text, WindowRing& ring, Amount& value) {
  return {.kind = ControlKind::EditField,
          .rect = cellRect(column, kBoxRow + 1, static_cast<int>(editmask::kRegisterAmount.size())),
          .text = std::move(text),
          .mask = std::string(editmask::kRegisterAmount),
          .rightAligned = true,
          .validator = makeRegisterAmountValidator(ring, kColumns, value),
          .keyHandler = makeRegisterAmountKeyHandler(ring, kColumns)};
}

// The lines of the register row around the fields.
void drawBox(Desktop& desktop, const Window& window) {
  const auto at = [&window](int column, int row) {
    return std::pair{window.inner.x + columnToUnits(column), window.inner.y + rowToUnits(row)};
  };
  const auto [x, y] = at(0, kBoxRow);
  drawTextAt(desktop, x, y, kBox);
  for (int row = kBoxRow + 1; row <= kBoxRow + 2; ++row)
    for (const int column : kBoxLines) {
      const auto [lineX, lineY] = at(column, row);
      drawTextAt(desktop, lineX, lineY, "\xBA");
    }
}

constexpr keys::KeyCode kNextKey = keys::alt('N');
constexpr keys::KeyCode kPrevKey = keys::alt('P');

// Ctrl+N and Ctrl+P are the Next and Prev buttons; Ctrl+C in the memo
// recalls an @Category.
EventAnswer onKey(CategoryContext& c, Form& form, Event& event) {
  if (event.kind != EventKind::Key) return EventAnswer::PassOn;
  // The code is rewritten in place and the event passed on, so the form sees Alt+N or Alt+P and
  // one path serves the button and its Ctrl key. run_find_dialog later compares the ending with
  // kNextKey, not with Ctrl+N.
  if (event.code == keys::ctrl('N')) event.code = kNextKey;
  if (event.code == keys::ctrl('P')) event.code = kPrevKey;
  // In another field Ctrl+C is passed on unchanged.
  if (event.code == keys::ctrl('C') && form.current == kMemoField) {
    recall_category(c, form, kMemoField);
    return EventAnswer::Consumed;
  }
  return EventAnswer::PassOn;
}

FieldSpec button(int column, std::string label, bool isDefault = false, std::uint16_t answer = 0) {
  return {.kind = ControlKind::PushButton,
          .rect = cellRect(column, kButtonRow, 8),
          .text = std::move(label),
          .answer = answer,
          .isDefault = isDefault};
}

}  // namespace

FindCriteria find_criteria_of(const FindDialogTexts& texts, Amount amount, bool toPrintOnly) {
  FindCriteria criteria = text_criteria(texts.number, texts.payee, texts.memo);
  criteria.toPrintOnly = toPrintOnly;
  // Zero stands for no amount given, so a search for a zero amount cannot be expressed. Any other
  // amount becomes a range of one value, which asks for an exact match.
  if (amount != 0) {
    criteria.amountFrom = criteria.amountTo = amount;
    criteria.amountGiven = true;
  }
  const std::size_t mark = texts.cleared.empty() ? std::string_view::npos : kClearedMarks.find(texts.cleared[0]);
  // A typed "." is found at place 1 and gives criterion 2; "*" gives 1 and "X" gives 3. An empty
  // field or a character outside the string leaves the criterion as text_criteria set it.
  if (mark != std::string_view::npos) criteria.cleared = static_cast<ClearedCriterion>(mark + 1);
  return criteria;
}

std::optional<FindRequest> run_find_dialog(CategoryContext& c, std::int32_t& lastCheckNumber, FindDialogTexts& texts,
                                           bool toPrintOnly) {
  WindowRing& ring = c.windows;
  // Shared by the payment and deposit validators, and read again once the dialog has ended.
  Amount value = 0;
  Form form = buildForm(std::array<FieldSpec, 9>{{
      {.kind = ControlKind::EditField,
       .rect = cellRect(1, kBoxRow + 1, 5),
       .text = texts.number,
       .width = 5,
       .keyHandler = makeCheckNumberKeyHandler(ring, lastCheckNumber)},
      edit(8, kBoxRow + 1, kTextColumns, 40, texts.payee),
      amount(40, texts.payment, ring, value),
      {.kind = ControlKind::EditField,
       .rect = cellRect(51, kBoxRow + 1, 1),
       .text = texts.cleared,
       .width = 1,
       .keyHandler = makeClearedMarkKeyHandler(ring, /*reconcileMarks=*/true)},
      amount(53, texts.deposit, ring, value),
      edit(8, kBoxRow + 2, kTextColumns, kTextColumns, texts.memo),
      button(14, "Next"),
      button(28, "Prev", true),
      button(42, "Cancel", false, kAnswerCancel),
  }});
  Window* window = nullptr;
  ring.createWindow({.owner = &window,
                     .rect = {700, 1500, columnToUnits(kClientColumns), rowToUnits(kButtonRow + 2)},
                     .title = "Transaction to Find",
                     .flags = windowflag::SaveScreen,
                     .draw = [&ring](Window& shown) { drawBox(ring.desktop(), shown); },
                     .events = [&c](Window& shown, Event& event) { return onKey(c, *shown.form, event); },
                     .helpNumber = help::kTransactionToFind,
                     .form = std::move(form)});
  const Event ending = runDialog(ring);
  // The window can be gone when the dialog returns; the texts then stay as they were.
  if (!window) return std::nullopt;
  // Returns a copy of the text, since the form goes away with the window.
  const auto text = [&window](int field) { return window->form->field(field).control.text; };
  // Stored before the ending is looked at, so what was typed is also remembered after Esc.
  texts = {text(kNumField),     text(kPayeeField),   text(kPaymentField),
           text(kClearedField), text(kDepositField), text(kMemoField)};
  (void)ring.closeWindow(&window);
  if (ending.kind != EventKind::Key || ending.code == keys::Esc) return std::nullopt;
  // Every ending key other than Next that gets this far searches backward, including Enter on the
  // default button.
  return FindRequest{.criteria = find_criteria_of(texts, value, toPrintOnly),
                     .direction = ending.code == kNextKey ? +1 : -1};
}

}  // namespace kestril
