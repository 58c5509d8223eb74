#pragma once
// Validators of small numbers and of entries that must not be empty.
//
// REQUIRES (all): the values named outlive the form.
#include <optional>
#include <string>
#include <string_view>

#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// The numbers a field accepts.
struct NumberRange {
  int minimum = 0;
  int maximum = 0;
  bool emptyAllowed = false;  // an empty field (blanks and zeros) is 0 and accepted as it is
};

// The value of a number text: commas removed, leading blanks and zeros
// skipped; nothing left is 0, a digit reads as a number up to the first
// other character; anything else is no number (nullopt). A number beyond
// the int range reads as INT_MAX, which no range of a form reaches.
[[nodiscard]] std::optional<int> read_number_text(std::string_view text);

// "Please enter %d or %d" when the range holds two numbers (or starts at 10),
// else "Please enter a number from %d to %d".
[[nodiscard]] std::string range_message(const NumberRange& range);

// Reads the field; a number within the range is stored in `value` and
// written back with "%d"; otherwise "Invalid Range" with range_message.
[[nodiscard]] FieldValidator makeNumberRangeValidator(WindowRing& ring, NumberRange range, int& value);

// Refuses a field holding only blanks and zeros: "Required Entry" /
// "Please enter a valid string.".
[[nodiscard]] FieldValidator makeRequiredEntryValidator(WindowRing& ring);

}  // namespace kestril
