#pragma once
// Blank-padded text: the fixed-width fields of records and forms.
#include <span>
#include <string>
#include <string_view>

namespace kestril {

// Removes the trailing blanks of `text`; returns its first non-blank
// character, or '\0' when nothing but blanks was there.
char trim_trailing_blanks(std::string& text);

// Appends blanks to `text` until it is `width` long; a longer text stays.
void pad_with_blanks(std::string& text, std::size_t width);

// Copies `text` into `field`, cut to the field's size, and fills the rest of
// the field with blanks. No terminator is written.
void copy_blank_padded(std::span<char> field, std::string_view text);

// `text` cut or blank filled to exactly `width` characters.
[[nodiscard]] std::string blank_padded(std::string_view text, std::size_t width);

// `text` without its trailing blanks, and without leading and trailing ones.
[[nodiscard]] std::string_view without_trailing_blanks(std::string_view text);
[[nodiscard]] std::string_view without_surrounding_blanks(std::string_view text);

}  // namespace kestril
