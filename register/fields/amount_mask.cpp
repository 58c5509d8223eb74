/*
 * Fits the separators of an amount mask to the digits now in the text. updateCommaSlots counts
 * them, builds the mask for that count, either afresh from the register mask or from the field's
 * present long mask, and stores it with the matching width. Nothing here watches the text, so code
 * that changes it calls updateCommaSlots afterwards.
 */
#include "register/fields/amount_mask.h"

#include <algorithm>

#include "common/amount.h"
#include "common/characters.h"
#include "common/edit_mask.h"

namespace kestril {

namespace {

constexpr int kNinthDigit = 9;

// Separators of the long masks, counted from the end, and the digit count
// from which each shows.
struct Separator {
  std::size_t fromEnd;
  int firstDigits;
};
// In the ten-byte "###,###.##" seven from the end is index 3, the comma; six digits are the first
// to need it, as in 1,234.56.
constexpr Separator kThousands{7, 6};
constexpr Separator kMillions{11, 9};

void setSeparator(std::string& mask, Separator separator, int digits) {
  // A mask too short has no such byte, and the unsigned subtraction below would wrap.
  if (mask.size() < separator.fromEnd) return;
  mask[mask.size() - separator.fromEnd] = digits >= separator.firstDigits ? ',' : ' ';
}

}  // namespace

bool isRegisterAmountMask(std::string_view mask) { return mask.size() == editmask::kRegisterAmount.size(); }

int amountDigitCount(std::string_view text) {
  return static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return is_decimal_digit(c) || c == kAmountOverflowMark; }));
}

std::string registerAmountMask(int digits) {
  std::string mask(editmask::kRegisterAmount);
  setSeparator(mask, kThousands, digits);
  // The comma byte is the register mask's thousands separator.
  if (digits >= kNinthDigit) mask[mask.size() - kThousands.fromEnd] = editmask::kSlot;
  return mask;
}

std::string longAmountMask(std::string_view mask, int digits) {
  std::string result(mask);
  setSeparator(result, kThousands, digits);
  setSeparator(result, kMillions, digits);
  return result;
}

bool updateCommaSlots(Field& field) {
  Control& control = field.control;
  const int digits = amountDigitCount(control.text);
  std::string mask =
      isRegisterAmountMask(control.mask) ? registerAmountMask(digits) : longAmountMask(control.mask, digits);
  // Set before the early return, so the width is right even when the mask stays the same.
  field.width = editmask::slot_count(mask);
  if (mask == control.mask) return false;
  control.mask = std::move(mask);
  return true;
}

}  // namespace kestril
