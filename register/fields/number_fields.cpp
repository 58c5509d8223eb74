/*
 * Reads small numbers leniently, then holds them to a range. The text is parsed first and the
 * range applied afterwards, so an unreadable text and a number out of range get the same message,
 * worded from the range itself. An accepted number is written back in plain form, which removes
 * commas, leading zeros and trailing characters.
 */
#include "register/fields/number_fields.h"

#include <array>
#include <climits>

#include "common/characters.h"
#include "register/fields/field_access.h"
#include "register/fields/field_messages.h"
#include "shell/framework/form_focus.h"

namespace kestril {

namespace {

// The range that is asked for as "%d or %d" although it holds more.
constexpr int kTwoChoiceMinimum = 10;

}  // namespace

std::optional<int> read_number_text(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ',') kept += c;
  // "1,250" reads as 1250, "007" as 7 and "12AB" as 12; "-5" is no number, because "-" is not a
  // digit.
  std::size_t at = kept.find_first_not_of(" 0");
  if (at == std::string::npos) return 0;
  if (!is_decimal_digit(kept[at])) return std::nullopt;
  long long value = 0;
  for (; at < kept.size() && is_decimal_digit(kept[at]); ++at) {
    value = value * 10 + (kept[at] - '0');
    // Checked after each digit, so `value` cannot grow far enough to overflow long long.
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

std::string range_message(const NumberRange& range) {
  // The range 1 to 2 gives "1 or 2", 1 to 12 gives "from 1 to 12".
  if (range.maximum == range.minimum + 1 || range.minimum == kTwoChoiceMinimum)
    return "Please enter " + std::to_string(range.minimum) + " or " + std::to_string(range.maximum);
  return "Please enter a number from " + std::to_string(range.minimum) + " to " + std::to_string(range.maximum);
}

FieldValidator makeNumberRangeValidator(WindowRing& ring, NumberRange range, int& value) {
  return [&ring, range, &value](Form& form, Field& field) {
    if (range.emptyAllowed && fieldIsEmpty(field)) {
      // Zero is stored even when it lies below the minimum, and the field's text is not rewritten.
      value = 0;
      return true;
    }
    const std::optional<int> read = read_number_text(field.control.text);
    if (!read || *read < range.minimum || *read > range.maximum) {
      // `block` only views this string, so it must live until the box is closed.
      const std::string line = range_message(range);
      const std::array<std::string_view, 2> block = {fieldmessage::kInvalidRangeTitle, line};
      return refuse(ring, block);
    }
    value = *read;
    setFieldText(field, std::to_string(value));
    redrawField(ring, form, indexOfField(form, field));
    return true;
  };
}

FieldValidator makeRequiredEntryValidator(WindowRing& ring) {
  return [&ring](Form&, Field& field) { return !fieldIsEmpty(field) || refuse(ring, fieldmessage::kRequiredEntry); };
}

}  // namespace kestril
