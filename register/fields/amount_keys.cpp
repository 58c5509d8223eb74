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

// A point typed into an amount ends its dollars: the text gets two zero
// cents, which the next digits replace from the left ("12.5" is 12.50).
// The field's data remembers it: byte 0 is 1 + the cent digits still to
// come (0: no point), byte 1 the text's length then. It holds only while
// typing goes on at the end of that text.
constexpr std::size_t kPointState = 0, kPointLength = 1;

int centsToCome(const Field& field) {
  const Control& control = field.control;
  const std::uint8_t state = field.data[kPointState];
  const int length = static_cast<int>(control.text.size());
  if (state == 0 || control.hasSelection() || control.cursor != length || field.data[kPointLength] != length) return -1;
  return state - 1;
}

void notePoint(Field& field, int centsToCome) {
  field.data[kPointState] = static_cast<std::uint8_t>(centsToCome < 0 ? 0 : centsToCome + 1);
  field.data[kPointLength] = static_cast<std::uint8_t>(field.control.text.size());
}

void placeCursorAtEnd(Control& control) {
  control.cursor = control.selectionStart = control.selectionEnd = static_cast<int>(control.text.size());
}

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

AmountKeyEffect typePoint(Field& field) {
  Control& control = field.control;
  editfield::eraseSelection(control);
  // The register mask opens its comma slot for a ninth digit.
  const int room = isRegisterAmountMask(control.mask) ? kRegisterDigitsWithComma + 1 : control.slotCount();
  if (control.cursor != static_cast<int>(control.text.size()) ||
      static_cast<int>(control.text.size()) + kCentDigits > room)
    return AmountKeyEffect::Refused;
  control.text += std::string(kCentDigits, '0');
  placeCursorAtEnd(control);
  updateCommaSlots(field);
  notePoint(field, kCentDigits);
  return AmountKeyEffect::Edited;
}

// A cent digit after the point takes the place of its zero.
AmountKeyEffect typeCentDigit(Field& field, char digit, int toCome) {
  if (toCome == 0) return AmountKeyEffect::Refused;
  std::string& text = field.control.text;
  text[text.size() - static_cast<std::size_t>(toCome)] = digit;
  notePoint(field, toCome - 1);
  return AmountKeyEffect::Edited;
}

// Backspace after a point takes back the last cent digit typed, or the
// point itself.
AmountKeyEffect deleteAfterPoint(Field& field, int toCome) {
  Control& control = field.control;
  if (toCome == kCentDigits) {
    control.text.resize(control.text.size() - kCentDigits);
    placeCursorAtEnd(control);
    notePoint(field, -1);
  } else {
    control.text[control.text.size() - static_cast<std::size_t>(toCome) - 1] = '0';
    notePoint(field, toCome + 1);
  }
  updateCommaSlots(field);
  return AmountKeyEffect::Edited;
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
  const char character = keys::isPrintable(key) ? static_cast<char>(key) : '\0';
  if (const int toCome = centsToCome(field); toCome >= 0) {
    if (key == keys::Backspace) return deleteAfterPoint(field, toCome);
    if (character == '.') return AmountKeyEffect::Refused;  // one point per amount
    if (is_decimal_digit(character)) return typeCentDigit(field, character, toCome);
    notePoint(field, -1);  // any other key ends the cents
  }
  if (key == keys::Backspace || key == keys::Del) return deleteCharacter(field, key);
  if (!keys::isPrintable(key)) return AmountKeyEffect::PassOn;
  if (is_decimal_digit(character)) return typeDigit(field, character);
  if (character == '.') return typePoint(field);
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
