#pragma once
// The 8 x 8 character set in the BIOS ROM, which graphics modes draw text with.
#include <array>
#include <cstdint>

namespace kestril {

inline constexpr int kGlyphRows = 8;
inline constexpr std::size_t kBiosFontBytes = 256 * kGlyphRows;

// Glyph c occupies bytes 8c to 8c + 7, top row first, the leftmost pixel
// in bit 7.
extern const std::array<std::uint8_t, kBiosFontBytes> kBiosFont;

}  // namespace kestril
