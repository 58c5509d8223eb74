#pragma once
// Amounts as screens, reports and checks display them: dollars with
// thousands commas, a point and the cents.
#include <span>
#include <string>

#include "common/wide_amount.h"

namespace kestril {

// The display text of `value`: "-" when negative, the dollars with a ","
// between groups of three (no dollar digits when there are no dollars), ".",
// the two cent digits: 123456 cents gives "1,234.56", 5 gives ".05", 0 gives
// ".00". The text is fitted into |width| characters: the commas are dropped
// when it is too long with them; when still too long it becomes |width| "*"
// with "." third from the end and, for a negative value, "-" in front. A
// positive width right-aligns, a negative one left-aligns (blanks fill).
// A width of 0 gives the natural text, neither fitted nor padded.
[[nodiscard]] std::string format_amount_fixed(WideAmount value, int width);
// format_amount_fixed at the field's size, right-aligned, written into the
// field: for callers that build long texts.
void write_amount_fixed(std::span<char> field, WideAmount value);

// The display text split for a caller that draws the point itself.
struct AmountFixedParts {
  std::string dollars;  // dollar_width characters, right-aligned, sign included
  std::string cents;    // the two cent digits, or "**" when the value does not fit
};

// format_amount_fixed at width dollar_width + 3, split around the point.
// The register's balance column uses a dollar width of 7.
// REQUIRES: dollar_width >= 1.
[[nodiscard]] AmountFixedParts split_amount_fixed(WideAmount value, int dollar_width);

}  // namespace kestril
