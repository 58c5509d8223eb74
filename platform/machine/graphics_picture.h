#pragma once
// The picture the video hardware shows in a graphics mode, decoded from
// its screen memory: 200 lines of 160 bytes in four interleaved banks of
// 8,192 bytes (line y at 8,192 x (y mod 4) + 160 x (y / 4)); each 16-bit
// word holds 8 pixels, bit 0 of their colours in its first byte and bit 1
// in its second, the leftmost pixel in the top bit. A pixel's colour
// goes through its palette register to one of the 16 colours of the
// display.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/machine/bios.h"

namespace kestril {

inline constexpr int kGraphicsLines = 200;
inline constexpr int kGraphicsLineBytes = 160;
inline constexpr int kGraphicsBankBytes = 8192;

// The offset in the screen memory of the word holding pixel x of line y
// (0 <= x < 640, 0 <= y < 200).
constexpr std::size_t graphicsWordOffset(int x, int y) {
  return static_cast<std::size_t>(kGraphicsBankBytes * (y % 4) + kGraphicsLineBytes * (y / 4) + 2 * (x / 8));
}

// The colour (0-3) of pixel x of line y in the 640-pixel layout.
std::uint8_t layoutPixel(const VideoState& video, int x, int y);

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The display's 16 colours (intensity, red, green, blue), as a colour
// monitor shows them.
extern const std::array<Rgb, 16> kDisplayColours;

struct GraphicsPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> colours;  // display colour (0-15) of each pixel, row by row

  Rgb rgbAt(int x, int y) const { return kDisplayColours[colours[static_cast<std::size_t>(y * width + x)]]; }
};

// The picture of mode 0Ah (640 x 200) or 09h (320 x 200, where each pixel
// shows the first of a pair of the 640-pixel layout); nothing in a text mode.
std::optional<GraphicsPicture> graphicsPicture(const VideoState& video);

}  // namespace kestril
