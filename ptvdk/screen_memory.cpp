/*
 * Reads and writes pixels in interleaved two-plane screen memory. fill, fillPattern and move first
 * check the buffer size and clip to the screen, then hand rows to fillRow, which checks nothing
 * itself. setPixel goes through fill as a one-pixel rectangle. Device coordinates become layout
 * pixels by multiplying with step_, so the same byte arithmetic serves both widths.
 */
#include "ptvdk/screen_memory.h"

#include <algorithm>

namespace kestril::ptvdk {

namespace {

// The bank comes from y % 4 and the line in it from y / 4. For layoutX 17, y 5 this is 8192 + 160
// + 4 = 8356.
constexpr std::size_t wordOffset(int layoutX, int y) {
  return static_cast<std::size_t>(8192 * (y % 4) + 160 * (y / 4) + 2 * (layoutX / 8));
}

// The bits of pixels first..last (layout, within one word) in a plane byte.
constexpr std::uint8_t pixelMask(int first, int last) {
  // For pixels 2 to 4 this is 3Fh & F8h = 38h, bits 5 to 3.
  return static_cast<std::uint8_t>((0xFF >> (first % 8)) & (0xFF << (7 - last % 8)));
}

void writeMasked(std::uint8_t& byte, std::uint8_t value, std::uint8_t mask, WriteMode mode) {
  if (mode == WriteMode::ExclusiveOr)
    byte = static_cast<std::uint8_t>(byte ^ (value & mask));
  else
    byte = static_cast<std::uint8_t>((byte & ~mask) | (value & mask));
}

}  // namespace

DeviceRect intersect(const DeviceRect& a, const DeviceRect& b) {
  DeviceRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  // An empty overlap becomes all zeros, so callers' loops over it do not run and no negative size
  // gets out.
  if (r.empty()) return {};
  return r;
}

ScreenMemory::ScreenMemory(std::span<std::uint8_t> bytes, int pixelStep)
    : bytes_(bytes), step_(pixelStep < 2 ? 1 : 2) {}

std::uint8_t ScreenMemory::pixel(int x, int y) const {
  if (!valid() || x < 0 || y < 0 || x >= width() || y >= kScreenHeight) return 0;
  const int layoutX = x * step_;
  const std::size_t at = wordOffset(layoutX, y);
  const int bit = 7 - layoutX % 8;
  return static_cast<std::uint8_t>((bytes_[at] >> bit & 1) | (bytes_[at + 1] >> bit & 1) << 1);
}

void ScreenMemory::setPixel(int x, int y, std::uint8_t colour, WriteMode mode) {
  fill({x, y, x + 1, y + 1}, colourPattern(colour), mode);
}

void ScreenMemory::fillRow(int y, int left, int right, std::uint16_t pattern, WriteMode mode) {
  // right is excluded, so last is the final layout pixel inside. With step 2, device pixel 3
  // covers layout pixels 6 and 7. The row must not be empty.
  const int first = left * step_, last = right * step_ - 1;  // layout pixels
  for (int word = first / 8; word <= last / 8; ++word) {
    const std::uint8_t mask = pixelMask(std::max(first, word * 8), std::min(last, word * 8 + 7));
    const std::size_t at = wordOffset(word * 8, y);
    writeMasked(bytes_[at], static_cast<std::uint8_t>(pattern & 0xFF), mask, mode);
    writeMasked(bytes_[at + 1], static_cast<std::uint8_t>(pattern >> 8), mask, mode);
  }
}

void ScreenMemory::fill(const DeviceRect& area, std::uint16_t pattern, WriteMode mode) {
  if (!valid()) return;
  const DeviceRect r = intersect(area, bounds());
  for (int y = r.top; y < r.bottom; ++y) fillRow(y, r.left, r.right, pattern, mode);
}

void ScreenMemory::fillPattern(const DeviceRect& area, const std::array<std::uint8_t, 8>& rows,
                               std::uint16_t foreground, std::uint16_t background) {
  if (!valid()) return;
  const DeviceRect r = intersect(area, bounds());
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      // Indexing by screen position, not by the area's corner, makes neighbouring fills join
      // without a seam.
      const bool set = (rows[static_cast<std::size_t>(y % 8)] >> (7 - x % 8) & 1) != 0;
      fillRow(y, x, x + 1, set ? foreground : background, WriteMode::Replace);
    }
  }
}

void ScreenMemory::move(const DeviceRect& area, int dx, int dy) {
  if (!valid()) return;
  const DeviceRect r = intersect(area, bounds());
  if (r.empty() || (dx == 0 && dy == 0)) return;
  // Walk against the direction of the move so nothing is read after it
  // was overwritten.
  const int yStart = dy > 0 ? r.bottom - 1 : r.top, yEnd = dy > 0 ? r.top - 1 : r.bottom, yStep = dy > 0 ? -1 : 1;
  const int xStart = dx > 0 ? r.right - 1 : r.left, xEnd = dx > 0 ? r.left - 1 : r.right, xStep = dx > 0 ? -1 : 1;
  for (int y = yStart; y != yEnd; y += yStep) {
    const int fromY = y - dy;
    // A source outside the area is skipped, leaving the target pixel as it was; erasing the
    // uncovered strip is up to the caller.
    if (fromY < r.top || fromY >= r.bottom) continue;
    for (int x = xStart; x != xEnd; x += xStep) {
      const int fromX = x - dx;
      if (fromX < r.left || fromX >= r.right) continue;
      fillRow(y, x, x + 1, colourPattern(pixel(fromX, fromY)), WriteMode::Replace);
    }
  }
}

}  // namespace kestril::ptvdk
