#pragma once
// Code page 437 to Unicode and back. Text everywhere inside the machine is
// code page 437; these convert only at the edges (terminal, console, tests).
#include <cstdint>
#include <string>
#include <string_view>

namespace kestril::cp437 {

// The Unicode character a code page 437 byte shows as on screen; bytes
// 1..31 and 127 show their graphic glyphs (smileys, arrows, the house).
char32_t toUnicode(std::uint8_t byte);

std::string toUtf8(std::string_view cp437Text);

// Characters with no code page 437 form become '?'.
std::string fromUtf8(std::string_view utf8Text);

}  // namespace kestril::cp437
