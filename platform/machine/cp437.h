#pragma once
// Code page 437 to Unicode and back. Text everywhere inside the machine is
// code page 437; these convert only at the edges (terminal, console, tests).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestril::cp437 {

// The Unicode character a code page 437 byte shows as on screen; bytes
// 1..31 and 127 show their graphic glyphs (smileys, arrows, the house).
// Byte 0 shows as a blank (U+0020), so it reads back as 32; every other
// byte survives toUtf8 followed by fromUtf8 unchanged.
char32_t toUnicode(std::uint8_t byte);

// The byte showing `c`; the control characters U+0000..U+001F and U+007F
// are their own bytes too. Nothing when code page 437 has no such character.
std::optional<std::uint8_t> fromUnicode(char32_t c);

// Text as it shows on screen: every byte as its glyph.
std::string toUtf8(std::string_view cp437Text);

// Text as the DOS console writes it: bell, backspace, tab, line feed and
// carriage return stay control characters; other bytes show their glyphs.
std::string consoleToUtf8(std::string_view cp437Text);

// Characters with no code page 437 form, and malformed UTF-8, become '?'.
std::string fromUtf8(std::string_view utf8Text);

}  // namespace kestril::cp437
