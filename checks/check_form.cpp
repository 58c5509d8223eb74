/*
 * Builds the on-screen check from a table of field specs and moves values in and out of it. The
 * table's order must match the checkfield numbers, because the other functions reach the fields by
 * number. Payee, address, message and memo live as text in the form, while the date and the amount
 * are kept in the caller's CheckValues through the bindings. The field rules hold references to
 * those bindings and to the window ring.
 */
#include "checks/check_form.h"

#include <array>

#include "checks/amount_in_words.h"
#include "common/date_text.h"
#include "common/edit_mask.h"
#include "common/padding.h"
#include "register/fields/amount_keys.h"
#include "register/fields/amount_mask.h"
#include "register/fields/amount_validators.h"
#include "register/fields/date_fields.h"
#include "register/fields/field_access.h"
#include "shell/framework/field_table.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

constexpr int kLineHeight = kUnitsPerRow;
constexpr int kButtonHeight = 345;
// The button's top on whole lines, so that it keeps off the check's border.
constexpr int kAcceptY = 3410 / kLineHeight * kLineHeight;
constexpr std::array<int, kAddressLineCount> kAddressY = {1540, 1760, 1980, 2200, 2420};
constexpr int kAddressX = 1250, kAddressWidth = 3100;

// `units` is the field's extent on the screen, `width` the number of characters it takes.
FieldSpec textSpec(int x, int y, int units, int width, FieldValidator validator = {}, KeyHandler keys = {}) {
  return {.kind = ControlKind::EditField,
          .rect = {x, y, units, kLineHeight},
          .width = width,
          .validator = std::move(validator),
          .keyHandler = std::move(keys)};
}

// The mark must be the whole text, so an address that merely begins with a quote stays as typed.
bool isCopyMark(std::string_view text) { return text == "\"" || text == "'"; }

// Address line 1: a lone quote mark becomes the payee.
FieldValidator copyPayeeRule(WindowRing& ring) {
  // The payee is cut to the width of an address line, which may be shorter. The rule returns true
  // in both cases, so it does not hold the cursor in the field.
  return [&ring](Form& form, Field& field) {
    if (!isCopyMark(field.control.text)) return true;
    setFieldText(field, form.field(checkfield::Payee).control.text.substr(0, kAddressLineWidth));
    redrawField(ring, form, checkfield::Address1);
    return true;
  };
}

// Typing the quote mark into an empty line leaves the line at once, so
// that the copy shows.
KeyHandler copyPayeeKey(WindowRing& ring) {
  return [&ring](Form&, Field& field, Event& event) {
    const bool empty = field.control.untouched || field.control.text.empty();
    if (event.kind != EventKind::Key || !empty || (event.code != '"' && event.code != '\'')) return true;
    // The handler enters the mark itself and returns false for the key. The Tab put back next
    // moves off the line, and leaving it lets copyPayeeRule swap the mark for the payee.
    setFieldText(field, std::string(1, static_cast<char>(event.code)));
    ring.desktop().putBackEvent({EventKind::Key, keys::Tab});
    return false;
  };
}

FieldSpec addressSpec(WindowRing& ring, std::size_t line) {
  return line == 0 ? textSpec(kAddressX, kAddressY[0], kAddressWidth, kAddressLineWidth, copyPayeeRule(ring),
                              copyPayeeKey(ring))
                   : textSpec(kAddressX, kAddressY[line], kAddressWidth, kAddressLineWidth);
}

std::string trimmedText(const Form& form, int field) {
  return std::string(without_trailing_blanks(form.field(field).control.text));
}

bool blank(const Form& form, int field) { return trimmedText(form, field).empty(); }

}  // namespace

// The Accept button comes last, at index 11, which is checkform::Accept; a field added to the
// table must come before it and raise checkfield::Count.
Form makeCheckForm(const CheckFormBindings& b) {
  const DateEntry date{.today = b.today, .date = b.values.date};
  // Tells the amount's validator which field takes the words and how to write them.
  const AmountInWords words{.field = checkfield::Words, .write = check_amount_line};
  const std::array<FieldSpec, checkfield::Count + 1> table = {{
      {.kind = ControlKind::EditField,
       .rect = {5400, 330, 800, kLineHeight},
       .mask = std::string(editmask::kFullDate),
       .validator = makeFullDateValidator(b.ring, date),
       .keyHandler = makeFullDateKeyHandler(date)},
      textSpec(1450, 880, 4000, static_cast<int>(kCheckPayeeWidth)),
      {.kind = ControlKind::EditField,
       .rect = {5850, 880, 1200, kLineHeight},
       .mask = std::string(editmask::kCheckAmount),
       .rightAligned = true,
       .validator = makeCheckAmountValidator(b.ring, b.values.amount, words),
       .keyHandler = makeAmountDigitHandler(b.ring)},
      {.kind = ControlKind::StaticText, .rect = {400, 1210, 5900, kLineHeight}},
      addressSpec(b.ring, 0),
      textSpec(5050, 1540, 2400, static_cast<int>(kCheckMessageWidth)),
      addressSpec(b.ring, 1),
      addressSpec(b.ring, 2),
      addressSpec(b.ring, 3),
      addressSpec(b.ring, 4),
      textSpec(900, 2750, 3100, static_cast<int>(kCheckMemoWidth), b.memoRule),
      {.kind = ControlKind::PushButton,
       .rect = {6100, kAcceptY, 1200, kButtonHeight},
       .text = "Accept",
       .answer = kAnswerOk,
       .isDefault = true},
  }};
  return buildForm(table);
}

void fillCheckForm(Form& form, const CheckValues& values) {
  setFieldText(form.field(checkfield::Date), date_to_field_text(values.date));
  setFieldText(form.field(checkfield::Payee), values.payee);
  setFieldText(form.field(checkfield::Amount), checkAmountText(values.amount));
  (void)updateCommaSlots(form.field(checkfield::Amount));
  // A zero amount leaves the words empty, where check_amount_line would give "Zero and 00/100" and
  // asterisks. 12345 cents give "One Hundred Twenty-Three and 45/100", filled up to 59 characters.
  setFieldText(form.field(checkfield::Words),
               values.amount == 0 ? std::string() : check_amount_line(values.amount, kScreenWordsWidth));
  for (std::size_t line = 0; line < kAddressLineCount; ++line)
    setFieldText(form.field(addressField(line)), values.address.lines[line]);
  setFieldText(form.field(checkfield::Message), values.address.message);
  setFieldText(form.field(checkfield::Memo), values.memo);
}

// The date and amount texts are not read here, so something typed there that its validator has not
// yet taken is not in the result.
CheckValues checkFormValues(const Form& form, const CheckValues& bound) {
  CheckValues values = bound;
  values.payee = trimmedText(form, checkfield::Payee);
  for (std::size_t line = 0; line < kAddressLineCount; ++line)
    values.address.lines[line] = trimmedText(form, addressField(line));
  values.address.message = trimmedText(form, checkfield::Message);
  values.memo = trimmedText(form, checkfield::Memo);
  return values;
}

// The texts are taken as they stand, untrimmed, so a blank added at the end of a field already
// makes two snapshots differ. Index i is field i, and the button is left out.
std::vector<std::string> checkFormTexts(const Form& form) {
  std::vector<std::string> texts;
  for (int field = 0; field < checkfield::Count; ++field) texts.push_back(form.field(field).control.text);
  return texts;
}

// A hidden message still counts, because showMessageField hides the field without clearing its
// text.
bool addressFieldsBlank(const Form& form) {
  for (std::size_t line = 0; line < kAddressLineCount; ++line)
    if (!blank(form, addressField(line))) return false;
  return blank(form, checkfield::Message);
}

// The date is not looked at, so a check holding nothing but a date is blank.
bool checkIsBlank(const Form& form) {
  return blank(form, checkfield::Payee) && fieldIsEmpty(form.field(checkfield::Amount)) && addressFieldsBlank(form) &&
         blank(form, checkfield::Memo);
}

void showMessageField(Form& form, bool shown) {
  Field& message = form.field(checkfield::Message);
  message.hidden = !shown;
  // Bit 0 of the state follows the visibility; the other bits keep their values.
  message.control.state = shown ? (message.control.state | 1) : (message.control.state & ~1);
  if (!shown && form.current == checkfield::Message) form.current = checkfield::Address1;
}

}  // namespace kestril
