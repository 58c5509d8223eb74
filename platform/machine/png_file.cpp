/*
 * Writes a picture as an RGB PNG with 8 bits per channel, row by row through libpng. Failures
 * return false with a message in `error`; the file handle closes itself on every path.
 */
#include "platform/machine/png_file.h"

#include <cstdio>
#include <memory>
#include <png.h>
#include <vector>

namespace kestril {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool writePng(const std::filesystem::path& path, const GraphicsPicture& picture, std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = path.string() + ": cannot be written";
    return false;
  }
  // With no error handlers given, libpng uses its own, which jump to the setjmp point below.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    // Also reached when `png` itself is null, which libpng accepts here.
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory for the PNG writer";
    return false;
  }
  // Allocated before setjmp, so a jump back does not skip its destructor.
  std::vector<png_byte> row(static_cast<std::size_t>(picture.width) * 3);
  // libpng reports its failures by jumping back here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = path.string() + ": writing the PNG failed";
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgb rgb = picture.rgbAt(x, y);
      // Three bytes per pixel: the pixel at x = 2 fills bytes 6, 7 and 8.
      row[static_cast<std::size_t>(x) * 3] = rgb.red;
      row[static_cast<std::size_t>(x) * 3 + 1] = rgb.green;
      row[static_cast<std::size_t>(x) * 3 + 2] = rgb.blue;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace kestril
