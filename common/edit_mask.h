#pragma once
// Display templates of edit fields. The byte 0x16 marks one character slot;
// every other byte is shown as it is. A field's text holds only the
// characters that fill the slots.
#include <algorithm>
#include <string_view>

namespace kestril::editmask {

inline constexpr char kSlot = 0x16;

// "##/##/##": every full date field.
inline constexpr std::string_view kFullDate = "\x16\x16/\x16\x16/\x16\x16";
// "##/##": month and day of the register date (the year has its own field).
inline constexpr std::string_view kMonthDay = "\x16\x16/\x16\x16";
// "###,###.##": register payment and deposit, and those of the find form.
// The "," becomes a slot when a ninth digit is typed.
inline constexpr std::string_view kRegisterAmount = "\x16\x16\x16,\x16\x16\x16.\x16\x16";
// "#,###,###.##": the check amount of the write-checks form.
inline constexpr std::string_view kCheckAmount = "\x16,\x16\x16\x16,\x16\x16\x16.\x16\x16";
// "##,###,###.##": split and budget amounts, the statement's ending balance.
inline constexpr std::string_view kLongAmount = "\x16\x16,\x16\x16\x16,\x16\x16\x16.\x16\x16";
// "## ### ###.##": a new account's opening balance; the blanks become commas
// as digits are typed.
inline constexpr std::string_view kOpeningBalance = "\x16\x16 \x16\x16\x16 \x16\x16\x16.\x16\x16";
// "#####": the starting check number when printing checks.
inline constexpr std::string_view kCheckNumber = "\x16\x16\x16\x16\x16";
// "##": a position number in check alignment.
inline constexpr std::string_view kPosition = "\x16\x16";

[[nodiscard]] constexpr int slot_count(std::string_view mask) {
  return static_cast<int>(std::count(mask.begin(), mask.end(), kSlot));
}

}  // namespace kestril::editmask
