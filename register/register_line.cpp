/*
 * Builds the edit form of the register's current row, then moves, fills, reads and tests its
 * fields. Fields are reached by their linefield index, so the form's table, kPlaces and those
 * constants must keep one order. Texts live in the form's controls, while the date, check value
 * and amount live in the RegisterLine the validators are bound to. lineValues joins the two, so
 * its date and amount are as fresh as the last validation.
 */
#include "register/register_line.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/edit_mask.h"
#include "register/fields/amount_keys.h"
#include "register/fields/amount_mask.h"
#include "register/fields/amount_validators.h"
#include "register/fields/check_number_field.h"
#include "register/fields/cleared_mark_keys.h"
#include "register/fields/date_fields.h"
#include "register/fields/field_access.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

constexpr int kLineHeight = kUnitsPerRow;
constexpr int kButtonHeight = 345;
constexpr AmountColumns kColumns{.payment = linefield::Payment, .deposit = linefield::Deposit};
constexpr RegisterDateFields kDateFields{
    .monthDay = linefield::MonthDay, .year = linefield::Year, .afterYear = linefield::Num};

// Where each edit field lies within the row: its text line (0 or 1), x and width.
struct FieldPlace {
  int line, x, width;
};
// Indexed by linefield value, not by place on screen: the year is entry 6 although it stands below
// the date, entry 0. A missing entry would be filled with zeros without a compile error.
constexpr std::array<FieldPlace, linefield::EditFieldCount> kPlaces = {{
    {0, 100, 500},    // date, month and day
    {0, 700, 500},    // Num
    {0, 1300, 2800},  // payee
    {0, 4200, 1000},  // payment
    {0, 5300, 100},   // cleared
    {0, 5500, 1000},  // deposit
    {1, 200, 400},    // year
    {1, 1300, 2800},  // memo
}};

Rect placeOf(int field, int top) {
  const FieldPlace& place = kPlaces[static_cast<std::size_t>(field)];
  return {place.x, top + place.line * kLineHeight, place.width, kLineHeight};
}

FieldSpec textSpec(int field, int top, int width, FieldValidator validator = {}, KeyHandler keys = {}) {
  return {.kind = ControlKind::EditField,
          .rect = placeOf(field, top),
          .width = width,
          .validator = std::move(validator),
          .keyHandler = std::move(keys)};
}

// Payment and deposit share the one signed b.line.amount, negative for a payment, and both get
// kColumns so that each can deal with the other column.
FieldSpec amountSpec(const LineBindings& b, int field, int top) {
  return {.kind = ControlKind::EditField,
          .rect = placeOf(field, top),
          .mask = std::string(editmask::kRegisterAmount),
          .rightAligned = true,
          .validator = makeRegisterAmountValidator(b.ring, kColumns, b.line.amount, b.edited),
          .keyHandler = makeRegisterAmountKeyHandler(b.ring, kColumns)};
}

}  // namespace

Form makeRegisterLineForm(const LineBindings& b, int top, int buttonTop, std::span<const FieldSpec> more) {
  const DateEntry date{.today = b.today, .date = b.line.date};
  std::vector<FieldSpec> table = {{
      {.kind = ControlKind::EditField,
       .rect = placeOf(linefield::MonthDay, top),
       .mask = std::string(editmask::kMonthDay),
       .validator = makeRegisterDateValidator(b.ring, kDateFields, date),
       .keyHandler = makeRegisterMonthDayKeyHandler(b.ring, kDateFields, date)},
      textSpec(linefield::Num, top, kNumWidth, makeCheckNumberValidator(b.lastCheckNumber, b.line.checkValue),
               makeCheckNumberKeyHandler(b.ring, b.lastCheckNumber)),
      textSpec(linefield::Payee, top, kPayeeWidth),
      amountSpec(b, linefield::Payment, top),
      textSpec(linefield::Cleared, top, 1, {}, makeClearedKeyHandler(b.ring, b.edited)),
      amountSpec(b, linefield::Deposit, top),
      textSpec(linefield::Year, top, 4, makeRegisterDateValidator(b.ring, kDateFields, date),
               makeRegisterYearKeyHandler(b.ring, kDateFields, date)),
      textSpec(linefield::Memo, top, kMemoWidth),
      {.kind = ControlKind::PushButton,
       .rect = {6100, buttonTop, 1200, kButtonHeight},
       .text = "Accept",
       .answer = kAnswerOk,
       .isDefault = true},
  }};
  // Extra fields go behind the Accept button, index 8, so the first of them is field 9 and the
  // linefield indexes stay valid.
  table.insert(table.end(), more.begin(), more.end());
  return buildForm(table);
}

// Changes only y, since x and width are the same for every row. The loop ends before index 8, so
// the Accept button and the extra fields stay where they are.
void placeLineFields(Form& form, int top) {
  for (int field = 0; field < linefield::EditFieldCount; ++field)
    form.field(field).control.rect.y = top + kPlaces[static_cast<std::size_t>(field)].line * kLineHeight;
}

KeyHandler makeClearedKeyHandler(WindowRing& ring, std::function<void()> edited) {
  return [marks = makeClearedMarkKeyHandler(ring, false), edited = std::move(edited)](Form& form, Field& field,
                                                                                      Event& event) {
    // A copy, because the mark handler changes the text in place. Comparing afterwards keeps
    // `edited` quiet when a key leaves the mark as it was, such as "*" on a field already marked.
    const std::string before = field.control.text;
    const bool kept = marks(form, field, event);
    if (edited && field.control.text != before) edited();
    return kept;
  };
}

ClearedStatus lineClearedStatus(const Form& form) {
  return decode_cleared_status(form.field(linefield::Cleared).control.text);
}

void setAmountTexts(Form& form, Amount amount) {
  setFieldText(form.field(linefield::Deposit), amountColumnText(amount, false));
  setFieldText(form.field(linefield::Payment), amountColumnText(amount, true));
  updateCommaSlots(form.field(linefield::Payment));
  updateCommaSlots(form.field(linefield::Deposit));
}

// The date and amount come from `line`, not from the texts on screen, so a field still being typed
// must be validated first. The check number is the field's text, not line.checkValue.
TransactionValues lineValues(const Form& form, const RegisterLine& line) {
  const auto text = [&form](int field) { return form.field(field).control.text; };
  return {.date = line.date,
          .amount = line.amount,
          .checkNumber = text(linefield::Num),
          .payee = text(linefield::Payee),
          .memo = text(linefield::Memo),
          .cleared = lineClearedStatus(form),
          .splitCount = line.split.descriptor.lineCount,
          .firstSplitRecord = line.split.descriptor.firstRecord};
}

// The date and year are not looked at, so a line holding only a date is blank. A "0" counts as
// blank in payment or deposit but as content in Num.
bool lineTextsAreBlank(const std::function<std::string_view(int field)>& textOf) {
  constexpr std::array<int, 6> kChecked = {linefield::Num,     linefield::Payee,   linefield::Payment,
                                           linefield::Cleared, linefield::Deposit, linefield::Memo};
  for (int field : kChecked) {
    const bool amount = field == linefield::Payment || field == linefield::Deposit;
    if (textOf(field).find_first_not_of(amount ? " 0" : " ") != std::string_view::npos) return false;
  }
  return true;
}

bool lineIsBlank(const Form& form) {
  return lineTextsAreBlank([&form](int field) { return std::string_view(form.field(field).control.text); });
}

}  // namespace kestril
