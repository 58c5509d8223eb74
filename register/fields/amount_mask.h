#pragma once
// The separator slots of amount masks, which follow the number of digits
// in the field's text.
//
// The register amount "###,###.##" holds eight digits; its comma becomes a
// ninth slot when a ninth digit comes, so that seven dollar digits fit
// without comma. The longer masks (the check amount "#,###,###.##" and the
// thirteen-byte ones) keep their slots and show each separator only when the
// value reaches it.
#include <string>
#include <string_view>

#include "shell/framework/window.h"

namespace kestril {

// True for the register amount mask in any of its states (by its length:
// the other amount masks are longer).
[[nodiscard]] bool isRegisterAmountMask(std::string_view mask);

// The digits of an amount text, counting the overflow marks that stand for
// dollar digits ("-" and other characters not counted).
[[nodiscard]] int amountDigitCount(std::string_view text);

// The register amount mask for a text of `digits` digits: the comma byte is
// a slot for 9 or more, "," for 6 to 8, a blank for fewer.
[[nodiscard]] std::string registerAmountMask(int digits);

// `mask` (12 or 13 bytes) with its thousands separator (seventh byte from
// the end) "," for 6 or more digits, and its millions separator (eleventh
// from the end) "," for 9 or more; a separator not reached is a blank.
[[nodiscard]] std::string longAmountMask(std::string_view mask, int digits);

// Brings the separators of an amount field's mask in line with its text
// and keeps the field's width equal to its slots. True when the mask changed.
bool updateCommaSlots(Field& field);

}  // namespace kestril
