#pragma once
// The packed text of the help file and the order form: a stream of 4-bit
// codes over a 32-entry character table.
//
// At a byte boundary, a byte 10h..7Fh is one character (table entry 16..31
// for 10h..1Fh, else the byte itself). Any other byte holds two codes, high
// half first: code 0 and codes 8..15 are the one-code characters (table
// entries 0 and 8..15); a code 1..7 starts an escaped byte whose high four
// bits are that code and whose low four bits are the next code, which may
// be the high half of the next byte (its low half is then the next code).
// A 0 byte ends the text wherever it occurs.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestril {

// Entries 1..7 are not used. Entries 0 and 8..15: the blank and the eight
// most frequent letters; 16..31: box-drawing characters, arrows and marks
// of the desktop font (code page 437).
inline constexpr std::array<std::uint8_t, 32> kPackedCharacters{
    ' ',  0,    0,    0,    0,    0,    0,    0,     // 0..7
    'e',  't',  'a',  'o',  'i',  'n',  's',  'r',   // 8..15
    0xC4, 0xB3, 0xDA, 0xBF, 0xC0, 0xD9, 0xC3, 0xB4,  // ─ │ ┌ ┐ └ ┘ ├ ┤
    0xCD, 0xBA, 0x18, 0x19, 0x1A, 0x1B, 0xFE, 0x10,  // ═ ║ ↑ ↓ → ← ■ ►
};

// The code page 437 text of `packed` up to its first 0 byte (or its end).
// `used`, when given, receives the bytes read including that 0 byte.
std::string unpackText(std::span<const std::uint8_t> packed, std::size_t* used = nullptr);

// `text` packed and ended with a 0 byte; nothing when it holds a character
// that has no packed form (outside 20h..7Fh and not in the table).
std::optional<std::vector<std::uint8_t>> packText(std::string_view text);

}  // namespace kestril
