/*
 * Decodes the screen memory of a graphics mode into one display colour per pixel, reading both
 * widths through the same 640-pixel layout.
 */
#include "platform/machine/graphics_picture.h"

namespace kestril {

const std::array<Rgb, 16> kDisplayColours = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

std::uint8_t layoutPixel(const VideoState& video, int x, int y) {
  const std::size_t at = graphicsWordOffset(x, y);
  const int bit = 7 - x % 8;
  return static_cast<std::uint8_t>((video.memory[at] >> bit & 1) | (video.memory[at + 1] >> bit & 1) << 1);
}

std::optional<GraphicsPicture> graphicsPicture(const VideoState& video) {
  // Layout pixels per picture pixel; 0 marks a mode without a picture and must return before the
  // division below.
  int step = 0;
  if (video.mode == videomode::Graphics640) step = 1;
  if (video.mode == videomode::Graphics320) step = 2;
  if (step == 0) return std::nullopt;
  GraphicsPicture picture{640 / step, kGraphicsLines, {}};
  picture.colours.reserve(static_cast<std::size_t>(picture.width * picture.height));
  // The mask keeps every stored colour in 0-15, so that rgbAt stays inside kDisplayColours.
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.colours.push_back(static_cast<std::uint8_t>(video.palette[layoutPixel(video, x * step, y)] & 0x0F));
  return picture;
}

}  // namespace kestril
