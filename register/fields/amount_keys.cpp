#include "register/fields/amount_keys.h"

#include "common/characters.h"
#include "platform/desktop/edit_field.h"
#include "register/fields/amount_mask.h"
#include "register/fields/field_access.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

constexpr int kRegisterDigitsWithComma = 8;
constexpr int kCentDigits = 2;

// Wherever the cursor stands: typing on at the end is the usual way to
// enter an amount, and the ninth digit belongs to it as much as the eighth.
void openNinthSlotIfDue(Field& field) {
  const Control& control = field.control;
  if (!isRegisterAmountMask(control.mask) || control.hasSelection()) return;
  if (amountDigitCount(control.text) != kRegisterDigitsWithComma) return;
  field.control.mask = registerAmountMask(kRegisterDigitsWithComma + 1);
}

// Minus zero ("-00") and the zeros it keeps give way to the digits typed
// behind them, so that "-" and 500 give -5.00 as 500 alone gives 5.00.
void dropZerosBehindSign(Control& control) {
  while (control.text.starts_with("-0") && amountDigitCount(control.text) > kCentDigits) {
    control.text.erase(1, 1);
    if (control.cursor > 1) --control.cursor;
    control.selectionStart = control.selectionEnd = control.cursor;
  }
}

AmountKeyEffect typeDigit(Field& field, char digit) {
  openNinthSlotIfDue(field);
  const bool inserted = editfield::insertText(field.control, std::string_view(&digit, 1));
  dropZerosBehindSign(field.control);
  updateCommaSlots(field);
  return inserted ? AmountKeyEffect::Edited : AmountKeyEffect::Refused;
}

AmountKeyEffect deleteCharacter(Field& field, keys::KeyCode key) {
  bool overtype = false;
  const editfield::KeyEffect effect = editfield::applyKey(field.control, key, overtype);
  updateCommaSlots(field);
  return effect == editfield::KeyEffect::Used ? AmountKeyEffect::Edited : AmountKeyEffect::Refused;
}

// The handler's answer for an effect: only keys passed on reach the control.
bool finish(WindowRing& ring, AmountKeyEffect effect) {
  if (effect == AmountKeyEffect::Refused) ring.desktop().beep();
  return effect == AmountKeyEffect::PassOn;
}

bool wholeTextSelected(const Control& control) {
  if (control.untouched) return true;
  const editfield::Range marked = editfield::selection(control);
  return !control.text.empty() && marked.begin == 0 && marked.end == static_cast<int>(control.text.size());
}

AmountKeyEffect typeMinus(Field& field) {
  Control& control = field.control;
  if (wholeTextSelected(control)) {
    // Typing goes on behind minus zero, where the digits of an amount come in.
    setFieldText(field, "-00");
  } else if (!control.hasSelection() && control.cursor == 0 && !control.text.starts_with('-') &&
             static_cast<int>(control.text.size()) < control.slotCount()) {
    control.text.insert(0, 1, '-');
    control.cursor = control.selectionStart = control.selectionEnd = 1;
  } else {
    return AmountKeyEffect::Dropped;
  }
  updateCommaSlots(field);
  return AmountKeyEffect::Edited;
}

}  // namespace

AmountKeyEffect applyAmountKey(Field& field, keys::KeyCode key) {
  if (key == keys::Backspace || key == keys::Del) return deleteCharacter(field, key);
  if (!keys::isPrintable(key)) return AmountKeyEffect::PassOn;
  const char character = static_cast<char>(key);
  if (is_decimal_digit(character)) return typeDigit(field, character);
  return AmountKeyEffect::Dropped;
}

KeyHandler makeAmountDigitHandler(WindowRing& ring) {
  return [&ring](Form&, Field& field, Event& event) {
    if (event.kind != EventKind::Key) return true;
    return finish(ring, applyAmountKey(field, event.code));
  };
}

KeyHandler makeSignedAmountKeyHandler(WindowRing& ring) {
  return [&ring](Form&, Field& field, Event& event) {
    if (event.kind != EventKind::Key) return true;
    const AmountKeyEffect effect = event.code == '-' ? typeMinus(field) : applyAmountKey(field, event.code);
    return finish(ring, effect);
  };
}

KeyHandler makeRegisterAmountKeyHandler(WindowRing& ring, AmountColumns columns) {
  return [&ring, columns](Form& form, Field& field, Event& event) {
    if (event.kind != EventKind::Key) return true;
    const bool passOn = finish(ring, applyAmountKey(field, event.code));
    const int partner = indexOfField(form, field) == columns.payment ? columns.deposit : columns.payment;
    Field& other = form.field(partner);
    if (!fieldIsEmpty(field) && !other.control.text.empty()) {
      setFieldText(other, "");
      updateCommaSlots(other);
      redrawField(ring, form, partner);
    }
    return passOn;
  };
}

}  // namespace kestril
