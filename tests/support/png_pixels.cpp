/*
 * Decodes a PNG with libpng's simplified API into 8-bit RGB rows without padding.
 */
#include "tests/support/png_pixels.h"

#include <cstdio>
#include <memory>
#include <png.h>

namespace kestril::test {

std::optional<PngPixels> readPngPixels(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  // Must be set before the buffer is sized, as PNG_IMAGE_SIZE depends on it: 2 by 2 pixels take 12
  // bytes.
  image.format = PNG_FORMAT_RGB;
  PngPixels pixels{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  pixels.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return pixels;
}

}  // namespace kestril::test
