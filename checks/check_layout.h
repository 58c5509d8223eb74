#pragma once
// Where a check's fields land on a pre-printed form: the rows and columns
// of regular and voucher checks at 10, 12 and 16.7 characters per inch,
// and the pointer line of a sample check.
#include <cstdint>
#include <string>

#include "checks/check_print_form.h"
#include "storage/page_setup.h"

namespace kestril {

enum class CheckStyle : std::uint8_t { Regular = 0, Voucher = 1 };

// The account header's check style: 0 regular, anything else voucher.
[[nodiscard]] constexpr CheckStyle checkStyleOf(std::uint16_t voucherChecks) {
  return voucherChecks == 0 ? CheckStyle::Regular : CheckStyle::Voucher;
}

// 21 lines for a regular check, 42 for a voucher check.
[[nodiscard]] int linesPerCheck(CheckStyle style);

// The width of the amount in words at a page setup's pitch (0 for 10, 1
// for 12, 2 for 16.7 characters per inch; any other value counts as 10):
// 66, 80 or 122.
[[nodiscard]] int printedWordsWidth(std::uint8_t pitch);

// Row `row` (0 to linesPerCheck - 1) of the check on `form`, columns
// counted from the page setup's left margin, without trailing blanks. The
// amount ends its line; the words, unless blank, are the amount's line at
// the pitch's width followed by "***" and end their line. A sample's row 7
// is the pointer line. A voucher check adds its stub: the date, the memo
// and the amount, and on a real check its split lines from row 19 while
// they stay above row 42.
[[nodiscard]] std::string printedCheckLine(const CheckPrintForm& form, CheckStyle style, std::uint8_t pitch, int row);

// The pointer line of a sample check: 80, 96 or 132 "=" by the pitch, "<"
// first and ">" last, with " POINTER LINE " at column 5, in the middle and
// at 19 from the end.
[[nodiscard]] std::string pointerLine(std::uint8_t pitch);

}  // namespace kestril
