#pragma once
// The amount of a check written out in words: the line that ends in
// "DOLLARS" on the check, filled to its width with asterisks so that
// nothing can be written in after it.
#include <cstdint>
#include <string>

#include "common/amount.h"

namespace kestril {

// The cents tail " and NN/100" is always this long.
inline constexpr int kCentsTailWidth = 11;
// The narrowest line with room for one word and the cents tail.
inline constexpr int kNarrowestAmountLine = kCentsTailWidth + 1;

// `dollars` in words of at most `width` characters, such as "Twelve
// Thousand Three Hundred Forty-Five". A text that is too long has every
// scale word shortened (Mill, Thsnd, Hndrd); if still too long, every
// number word written as its numeral ("7 Mill 7 Hndrd 77 Thsnd 7 Hndrd
// 77"); if still too long, it becomes `width` asterisks. A width of 0 or
// less gives an empty text.
[[nodiscard]] std::string dollars_in_words(std::uint32_t dollars, int width);

// The written-amount line of `amount` cents: the dollars in words at the
// width less 11, " and ", the cents as two digits, "/100", then "*" up to
// exactly `width` characters. A negative amount is written as its magnitude.
// A width below kNarrowestAmountLine gives `width` asterisks (there is no
// room for a word beside the cents tail); 0 or less gives an empty line.
[[nodiscard]] std::string check_amount_line(Amount amount, int width);

}  // namespace kestril
