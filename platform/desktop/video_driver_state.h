#pragma once
// The desktop kernel's driver state block, the block that ES addresses in
// every call of a video driver's entries. The kernel fills in the window,
// the text area and the coordinate scales; the driver keeps its drawing
// attributes here. Words are little-endian; header only, shared with
// drivers built on their own.
#include <cstdint>
#include <span>

namespace kestril::driverstate {

// Byte offsets of the fields.
inline constexpr std::size_t PaletteSegment = 0;     // word: the segment of the palette table
inline constexpr std::size_t Background = 2;         // byte: background (erase) colour 0-3
inline constexpr std::size_t Foreground = 3;         // byte: foreground colour 0-3
inline constexpr std::size_t ModeByte = 4;           // byte: bit 3 swaps the two colours
inline constexpr std::size_t FillPattern = 5;        // byte: the current 8 x 8 fill pattern number
inline constexpr std::size_t BackgroundPattern = 6;  // word: colour patterns (low byte plane 0,
inline constexpr std::size_t ForegroundPattern = 8;  //   high byte plane 1), after the swap
inline constexpr std::size_t HighlightPattern = 10;  // word: the two patterns exclusive-or'ed
inline constexpr std::size_t LineStyle = 12;         // byte: index into the dash patterns
inline constexpr std::size_t LineWidth = 13;         // byte: 1-24 device pixels
inline constexpr std::size_t LineColour = 14;        // byte: 0-3, or FFh for exclusive-or
inline constexpr std::size_t SecondLineColour = 15;  // byte: fills the dash gaps when 0-3
inline constexpr std::size_t DashPattern = 16;       // byte: the dash pattern in use
inline constexpr std::size_t LinePattern = 18;       // word: the line colour's pattern in use
inline constexpr std::size_t TextX = 20;             // words: the text position, logical
inline constexpr std::size_t TextY = 22;
inline constexpr std::size_t TextAddress = 24;  // word: screen offset of the position's top row
inline constexpr std::size_t TextLeft = 26;     // words: the text area's left and right limits,
inline constexpr std::size_t TextRight = 28;    //   its bottom limit and the left origin a
inline constexpr std::size_t TextBottom = 30;   //   carriage return goes to, logical
inline constexpr std::size_t TextOrigin = 32;
inline constexpr std::size_t WrapFlag = 34;    // byte
inline constexpr std::size_t Flags = 35;       // byte: the state flags below
inline constexpr std::size_t WindowLeft = 36;  // words: the window drawing is clipped to,
inline constexpr std::size_t WindowTop = 38;   //   in device pixels
inline constexpr std::size_t WindowWidth = 40;
inline constexpr std::size_t WindowHeight = 42;
// One axis of the coordinate conversion, at XAxis and at YAxis:
// device = (logical * numerator + rounding) / denominator - offset + origin,
// taken back within the extent.
inline constexpr std::size_t XAxis = 44;
inline constexpr std::size_t YAxis = 60;
inline constexpr std::size_t Numerator = 0;         // word
inline constexpr std::size_t Denominator = 2;       // word
inline constexpr std::size_t Rounding = 4;          // 32-bit
inline constexpr std::size_t ScrollOffset = 8;      // word
inline constexpr std::size_t WindowOrigin = 10;     // word
inline constexpr std::size_t Extent = 12;           // word
inline constexpr std::size_t SectionDepth = 76;     // byte: drawing sections open
inline constexpr std::size_t CursorOn = 77;         // byte: the text cursor is switched on
inline constexpr std::size_t CursorShown = 78;      // byte: the text cursor is drawn now
inline constexpr std::size_t BlinkCountdown = 79;   // byte: ticks to the next toggle
inline constexpr std::size_t RedrawCountdown = 80;  // byte: ticks to the deferred redraw
inline constexpr std::size_t Size = 96;

namespace flag {
inline constexpr std::uint8_t Opaque = 0x01;      // text operations erase their background
inline constexpr std::uint8_t HoldCursor = 0x02;  // the cursor does not blink
inline constexpr std::uint8_t RedrawDue = 0x04;   // the deferred redraw is due; the kernel clears it
inline constexpr std::uint8_t HoldRedraw = 0x08;  // the deferred redraw countdown stands still
}  // namespace flag

// The palette table: 3 bytes (red, green, blue) per index 0-255, at this
// offset of the palette segment.
inline constexpr std::size_t PaletteTableOffset = 0x8E0;
inline constexpr std::size_t PaletteSegmentBytes = PaletteTableOffset + 3 * 256;

// Reading and writing the fields of a block of at least Size bytes.
class View {
 public:
  explicit View(std::span<std::uint8_t> bytes) : bytes_(bytes) {}
  bool valid() const { return bytes_.size() >= Size; }

  std::uint8_t byte(std::size_t at) const { return bytes_[at]; }
  void setByte(std::size_t at, std::uint8_t value) { bytes_[at] = value; }
  std::uint16_t word(std::size_t at) const { return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8); }
  std::int16_t signedWord(std::size_t at) const { return static_cast<std::int16_t>(word(at)); }
  void setWord(std::size_t at, std::uint16_t value) {
    bytes_[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[at + 1] = static_cast<std::uint8_t>(value >> 8);
  }
  std::uint32_t doubleWord(std::size_t at) const {
    return static_cast<std::uint32_t>(word(at)) | static_cast<std::uint32_t>(word(at + 2)) << 16;
  }
  void setDoubleWord(std::size_t at, std::uint32_t value) {
    setWord(at, static_cast<std::uint16_t>(value & 0xFFFF));
    setWord(at + 2, static_cast<std::uint16_t>(value >> 16));
  }
  bool hasFlag(std::uint8_t f) const { return (byte(Flags) & f) != 0; }
  void setFlag(std::uint8_t f, bool on) {
    setByte(Flags, static_cast<std::uint8_t>(on ? byte(Flags) | f : byte(Flags) & ~f));
  }

 private:
  std::span<std::uint8_t> bytes_;
};

}  // namespace kestril::driverstate
