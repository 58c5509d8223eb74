#pragma once
// The four-colour screen memory at B800h as the driver draws on it: 200
// lines of 160 bytes in four interleaved banks, each 16-bit word holding 8
// pixels (bit 0 of their colours in its first byte, bit 1 in its second,
// the leftmost pixel in the top bit). Every write is clipped to the
// screen, so nothing outside the 32 KB can be touched.
#include <array>
#include <cstdint>
#include <span>

namespace kestril::ptvdk {

inline constexpr int kLayoutWidth = 640;
inline constexpr int kScreenHeight = 200;
inline constexpr std::size_t kScreenBytes = 0x8000;

// A rectangle of device pixels, right and bottom excluded.
struct DeviceRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  friend constexpr bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

DeviceRect intersect(const DeviceRect& a, const DeviceRect& b);

// A colour's pattern word: low byte FFh when bit 0 of the colour is set,
// high byte FFh when bit 1 is.
constexpr std::uint16_t colourPattern(std::uint8_t colour) {
  return static_cast<std::uint16_t>(((colour & 1) ? 0x00FF : 0) | ((colour & 2) ? 0xFF00 : 0));
}

enum class WriteMode : std::uint8_t { Replace, ExclusiveOr };

class ScreenMemory {
 public:
  // `pixelStep` layout pixels make one device pixel: 1 in mode 0Ah (640
  // wide), 2 in mode 09h (320 wide).
  ScreenMemory(std::span<std::uint8_t> bytes, int pixelStep);

  bool valid() const { return bytes_.size() == kScreenBytes; }
  int width() const { return kLayoutWidth / step_; }
  DeviceRect bounds() const { return {0, 0, width(), kScreenHeight}; }

  std::uint8_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint8_t colour, WriteMode mode);
  // Writes `pattern` over the rectangle a word at a time, masking the
  // partial words at both ends of each row.
  void fill(const DeviceRect& area, std::uint16_t pattern, WriteMode mode);
  // An 8 x 8 pattern, aligned to the screen: set bits in `foreground`,
  // clear ones in `background` (both colour patterns).
  void fillPattern(const DeviceRect& area, const std::array<std::uint8_t, 8>& rows, std::uint16_t foreground,
                   std::uint16_t background);
  // Moves what `area` shows by dx, dy pixels; only pixels inside `area`
  // are read or written, and what is uncovered keeps its old contents.
  void move(const DeviceRect& area, int dx, int dy);

 private:
  void fillRow(int y, int left, int right, std::uint16_t pattern, WriteMode mode);

  std::span<std::uint8_t> bytes_;
  int step_;
};

}  // namespace kestril::ptvdk
