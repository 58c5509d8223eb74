#pragma once
// Dates as edit fields hold them and as lists and printouts show them.
#include <string>
#include <string_view>

#include "common/packed_date.h"

namespace kestril {

// Every text below shows the stored fields as they are (month 0-15, day
// 0-31, year as its last two digits or in full), so each has a fixed length
// for any 16-bit value, including 0 (no date) and damaged dates; callers
// that show no date as blanks test for 0 themselves.

// Full date field text "MMDDYY", each pair right-aligned ("%2d%2d%2.2d"):
// 5 January 1988 is " 1 588", 5 January 2005 is " 1 505".
[[nodiscard]] std::string date_to_field_text(PackedDate date);

// Printed date "%2d/%2d/%2.2d": " 1/ 5/88".
[[nodiscard]] std::string date_to_printed_text(PackedDate date);

// The register's month/day field text "%2d%2d" and its display "%2d/%2d".
[[nodiscard]] std::string month_day_field_text(PackedDate date);
[[nodiscard]] std::string month_day_printed_text(PackedDate date);

// The full year "%4d", as the register's year field holds it.
[[nodiscard]] std::string full_year_text(PackedDate date);

struct DateTextResult {
  PackedDate date = 0;  // 0 unless check is Valid
  DateCheck check = DateCheck::NotADate;
};

// Reads a full date field text. Trailing blanks are cut (leading ones are
// part of the slot layout). Three characters are month (two) and day (one);
// four are month and day of today's year; six are month, day and two-digit
// year; other lengths are not a date. Each pair reads as a number after its
// leading blanks and zeros, a digit followed by a blank counting as the digit
// alone; a pair holding anything else is not a date.
[[nodiscard]] DateTextResult read_date_text(std::string_view text, PackedDate today);

// read_date_text's date: 0 when the text is not a valid entered date.
[[nodiscard]] PackedDate parse_date_text(std::string_view text, PackedDate today);

// Reads the register's two-part date: the month/day field text (at most four
// characters, blank filled on the right) and the year field text. A blank year
// means today's year; a year of 100 or more must be a full year of the entered
// range; 0-99 is a two-digit year ("0" and "00" are 2000); a run of three or
// more zeros, or a text that is not a number, is not a date.
[[nodiscard]] DateTextResult read_register_date_text(std::string_view month_day, std::string_view year,
                                                     PackedDate today);

}  // namespace kestril
