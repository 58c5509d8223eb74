#pragma once
// The register's check-number (Num) field.
#include <cstdint>
#include <string_view>

#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// The text of a check to print.
inline constexpr std::string_view kCheckToPrintNumber = "*****";

// The value the register line keeps for a check-number text: -1 when it
// starts with "*", else the decimal number it starts with after leading
// blanks (0 when there is none).
[[nodiscard]] std::int32_t check_number_value(std::string_view text);

// `start` moved by `steps`, kept a check number: above 99999 it is 99999, at
// 0 or below it is 1001.
[[nodiscard]] std::int32_t stepped_check_number(std::int32_t start, int steps);

// "*" makes the field "*****". The step keys ("+" "=" up, "-" "_" down) count
// from the field's number, or from `lastCheckNumber` when the field holds
// none; presses of them already waiting are taken at once and counted in.
// The result is stored in `lastCheckNumber` and written into the field.
// Other keys go to the edit control.
// REQUIRES: lastCheckNumber outlives the form.
[[nodiscard]] KeyHandler makeCheckNumberKeyHandler(WindowRing& ring, std::int32_t& lastCheckNumber);

// Leaving the field: `value` becomes check_number_value of its text; a
// positive number that differs from the value before becomes the last check
// number. Always accepts.
// REQUIRES: lastCheckNumber and value outlive the form.
[[nodiscard]] FieldValidator makeCheckNumberValidator(std::int32_t& lastCheckNumber, std::int32_t& value);

}  // namespace kestril
