/*
 * Turns the text of an amount field into a stored value when the field is validated. A text that
 * is not accepted returns through refuse before the amount is touched; a text that is read is
 * written back in canonical form through rewrite, which also refits the mask and redraws. The
 * register's two columns share one signed amount, so their validator first picks the column to
 * read and takes the sign from it.
 */
#include "register/fields/amount_validators.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "common/characters.h"
#include "register/fields/amount_mask.h"
#include "register/fields/field_access.h"
#include "register/fields/field_messages.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

// Width of the canonical text: up to seven dollar digits in the register
// and check fields, ten in the signed ones.
constexpr int kRegisterTextWidth = 9;
constexpr int kCheckTextWidth = 9;

// A "-" stops the stripping, so zeros behind a sign stay in the text.
std::string_view withoutLeadingBlanksAndZeros(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" 0");
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Overflow marks are dropped along with separators and signs, so a text holding them must not be
// read through here.
std::string digitsOf(std::string_view text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), is_decimal_digit);
  return digits;
}

void rewrite(WindowRing& ring, Form& form, Field& field, std::string text) {
  setFieldText(field, std::move(text));
  updateCommaSlots(field);
  redrawField(ring, form, indexOfField(form, field));
}

// The column that holds the amount: `field` unless it is empty and its
// partner is not.
Field& amountColumn(Form& form, Field& field, const AmountColumns& columns) {
  if (!fieldIsEmpty(field)) return field;
  const int partner = indexOfField(form, field) == columns.payment ? columns.deposit : columns.payment;
  return form.field(partner);
}

}  // namespace

std::string amountColumnText(Amount amount, bool payment) {
  // A payment is stored negative: -500 fills the payment column with its magnitude and leaves the
  // deposit column empty.
  if (payment) return amount < 0 ? format_amount_magnitude_text(amount, kRegisterTextWidth) : std::string();
  return amount > 0 ? format_amount_text(amount, kRegisterTextWidth) : std::string();
}

FieldValidator makeRegisterAmountValidator(WindowRing& ring, AmountColumns columns, Amount& amount,
                                           std::function<void()> changed) {
  return [&ring, columns, &amount, changed = std::move(changed)](Form& form, Field& field) {
    if (fieldIsEmpty(field)) rewrite(ring, form, field, "");
    Field& column = amountColumn(form, field, columns);
    // The sign follows the column that is read, which may be the partner of the field being left.
    const bool payment = indexOfField(form, column) == columns.payment;
    Amount value = 0;
    // This comparison has to come before any parsing: a text with overflow marks would lose its
    // dollars in digitsOf, while a match shows that the user changed nothing.
    if (!fieldIsEmpty(column) && column.control.text == amountColumnText(amount, payment)) {
      value = amount;
    } else if (!fieldIsEmpty(column)) {
      const std::optional<Amount> read = parse_amount_text(digitsOf(column.control.text));
      if (!read) return refuse(ring, fieldmessage::kMaximumAmount);
      // The column shows the magnitude only; the minus of a payment goes into the value below.
      rewrite(ring, form, column, format_amount_text(*read, kRegisterTextWidth));
      value = payment ? -*read : *read;
    }
    // The amount is stored before changed runs, so the callback already finds the new value; an
    // equal value does not trigger it.
    if (std::exchange(amount, value) != value && changed) changed();
    return true;
  };
}

std::string checkAmountText(Amount amount) {
  return amount == 0 ? std::string() : format_amount_text(amount, kCheckTextWidth);
}

FieldValidator makeCheckAmountValidator(WindowRing& ring, Amount& amount, AmountInWords words) {
  return [&ring, &amount, words = std::move(words)](Form& form, Field& field) {
    const std::string_view text = withoutLeadingBlanksAndZeros(field.control.text);
    Amount value = 0;
    if (!text.empty()) {
      const std::optional<Amount> read = parse_amount_text(text);
      if (!read) return refuse(ring, fieldmessage::kMaximumAmount);
      if (*read < 0) return refuse(ring, fieldmessage::kInvalidAmount);
      value = *read;
    }
    // Reached only after both refusals, so a refused text leaves the amount and its words as they
    // were.
    amount = value;
    rewrite(ring, form, field, checkAmountText(value));
    Field& inWords = form.field(words.field);
    setFieldText(inWords, value == 0 ? std::string() : words.write(value, kAmountInWordsWidth));
    redrawField(ring, form, words.field);
    return true;
  };
}

FieldValidator makeSignedAmountValidator(WindowRing& ring, Amount& amount) {
  return [&ring, &amount](Form& form, Field& field) {
    const std::optional<Amount> read = parse_amount_text(withoutLeadingBlanksAndZeros(field.control.text));
    if (!read) return refuse(ring, fieldmessage::kMaximumAmount);
    // Stored first because the text written back is made from it.
    amount = *read;
    rewrite(ring, form, field, amount == 0 ? std::string() : format_amount_text(amount, kSignedAmountTextWidth));
    return true;
  };
}

}  // namespace kestril
