#pragma once
// Reading a PNG file back into its pixels, for comparing pictures by what
// they show rather than by their bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kestril::test {

struct PngPixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row by row
};

// Nothing when the file is missing or no PNG.
std::optional<PngPixels> readPngPixels(const std::filesystem::path& path);

}  // namespace kestril::test
