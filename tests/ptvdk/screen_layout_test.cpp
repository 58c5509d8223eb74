// Where pixels land in the screen memory, clipping to the window, and
// exclusive-or drawing.
#include <gtest/gtest.h>

#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {
namespace {

// Lines lie in four banks of 8192 bytes. The word of a pixel is at (y % 4) * 8192 + (y / 4) * 160
// + (x / 8) * 2, and its bit is 0x80 >> (x % 8). For 9,6 that is 2 * 8192 + 160 + 2 and 0x40. Bit
// 0 of the colour goes into the first byte of the word, bit 1 into the second.
TEST_F(DriverTest, APixelAtEachCornerLandsOnItsBitOfItsByte) {
  const struct {
    int x, y;
    std::size_t offset;  // of the word
    std::uint8_t bit;
  } corners[] = {{0, 0, 0, 0x80},
                 {639, 0, 158, 0x01},
                 {0, 199, 3 * 8192 + 49 * 160, 0x80},
                 {639, 199, 3 * 8192 + 49 * 160 + 158, 0x01},
                 {9, 6, 2 * 8192 + 160 + 2, 0x40}};
  for (const std::uint8_t colour : {1, 2, 3}) {
    for (const auto& c : corners) {
      clearScreen();
      (void)call(entry::LineAttributes, {.ax = CpuRegisters::word(1, 0), .bx = colour});
      // unitsX and unitsY aim near the middle of a pixel, so that scaling down lands on it again:
      // x 9 is 118 units, and 118 * 8 / 100 = 9.
      EXPECT_FALSE(call(entry::Point, {.ax = unitsX(c.x), .bx = unitsY(c.y)}).carry);
      // The whole memory is compared, so a pixel set anywhere else fails the test as well.
      std::vector<std::uint8_t> expected(0x8000, 0);
      if (colour & 1) expected[c.offset] = c.bit;
      if (colour & 2) expected[c.offset + 1] = c.bit;
      EXPECT_EQ(screenBytes(), expected) << c.x << "," << c.y << " colour " << int(colour);
    }
  }
}

TEST_F(DriverTest, DrawingIsClippedAtTheWindowsEdges) {
  // Both side edges fall inside a byte: 100 and 101 share one, and so do 300 and 301. The driver
  // therefore has to mask the edge bytes and cannot write them whole.
  setWindow(101, 50, 200, 60);  // x 101..300, y 50..109
  setColours(2, 1);
  for (const int number : {entry::Fill, entry::Pattern}) {
    clearScreen();
    const CpuRegisters r = call(number, {.ax = 0, .bx = 0, .cx = 8000, .dx = 5500, .si = 1});
    EXPECT_FALSE(r.carry) << number;
    // Fill paints with the background colour 2, and pattern 1 is solid in the foreground colour 1.
    const std::uint8_t inside = number == entry::Fill ? 2 : 1;
    for (const auto& [x, y, expected] : std::initializer_list<std::tuple<int, int, int>>{{101, 50, inside},
                                                                                         {300, 109, inside},
                                                                                         {101, 109, inside},
                                                                                         {300, 50, inside},
                                                                                         {100, 50, 0},
                                                                                         {301, 50, 0},
                                                                                         {101, 49, 0},
                                                                                         {101, 110, 0},
                                                                                         {0, 0, 0},
                                                                                         {639, 199, 0}})
      EXPECT_EQ(pixel(x, y), expected) << number << " at " << x << "," << y;
  }
}

TEST_F(DriverTest, LinesAreClippedToTheWindow) {
  setWindow(100, 100, 20, 20);
  (void)call(entry::LineAttributes, {.ax = CpuRegisters::word(1, 0), .bx = 3});
  // The line runs across the full screen width; only x 100 to 119 may remain, with both end pixels
  // included.
  EXPECT_FALSE(call(entry::LineDevice, {.ax = 0, .bx = 110, .cx = 639, .dx = 110}).carry);
  EXPECT_EQ(pixel(99, 110), 0);
  EXPECT_EQ(pixel(100, 110), 3);
  EXPECT_EQ(pixel(119, 110), 3);
  EXPECT_EQ(pixel(120, 110), 0);
}

TEST_F(DriverTest, ExclusiveOrTwiceRestoresTheScreen) {
  // Adding i / 160 shifts the pattern from one 160-byte row to the next, so drawing in the wrong
  // row shows up as a difference.
  for (std::size_t i = 0; i < video().memory.size(); ++i)
    video().memory[i] = static_cast<std::uint8_t>(i * 37 + i / 160);
  const auto before = screenBytes();
  setColours(1, 2);
  const CpuRegisters rect{.ax = 1234, .bx = 321, .cx = 3333, .dx = 2222};
  EXPECT_FALSE(call(entry::Highlight, rect).carry);
  // Without this check an entry that draws nothing would pass the restore test below.
  EXPECT_NE(screenBytes(), before);
  EXPECT_FALSE(call(entry::Highlight, rect).carry);
  EXPECT_EQ(screenBytes(), before);
  (void)call(entry::LineAttributes, {.ax = CpuRegisters::word(1, 0), .bx = 0xFF});
  // Colour 0xFF makes the line exclusive-or, so the same slanted line drawn twice must cancel
  // itself out.
  const CpuRegisters line{.ax = 17, .bx = 3, .cx = 7900, .dx = 5000};
  (void)call(entry::Line, line);
  EXPECT_NE(screenBytes(), before);
  (void)call(entry::Line, line);
  EXPECT_EQ(screenBytes(), before);
}

TEST_F(DriverTest, HighlightSwapsBackgroundAndForeground) {
  setColours(0, 3);
  // 80 bytes are 40 words of 8 pixels each, and 0xFF in both bytes of a word gives colour 3.
  std::fill(video().memory.begin(), video().memory.begin() + 80, 0xFF);  // line 0, x 0..319: colour 3
  (void)call(entry::Highlight, {.ax = 0, .bx = 0, .cx = 8000, .dx = 28});
  // The height of 28 units is one line (28 * 8 / 220 = 1). Colour 3 turns into 0 in the left half
  // of it and 0 into 3 in the right half.
  EXPECT_EQ(pixel(0, 0), 0);
  EXPECT_EQ(pixel(639, 0), 3);
}

TEST_F(DriverTest, ALineWidthOf30IsStoredAs24) {
  (void)call(entry::LineAttributes, {.ax = CpuRegisters::word(30, 2), .bx = CpuRegisters::word(1, 3)});
  // The width travels in AH and is cut to 24; the other three bytes must come back as they were
  // given.
  const CpuRegisters r = call(entry::GetLine);
  EXPECT_EQ(r.ax, CpuRegisters::word(24, 2));
  EXPECT_EQ(r.bx, CpuRegisters::word(1, 3));
  (void)call(entry::LineAttributes, {.ax = CpuRegisters::word(0x85, 0)});  // the low 7 bits: 5
  EXPECT_EQ(call(entry::GetLine).ah(), 5);
}

TEST_F(DriverTest, AWideLineCoversItsWidth) {
  clearScreen();
  (void)call(entry::LineAttributes, {.ax = CpuRegisters::word(24, 0), .bx = 1});
  (void)call(entry::LineDevice, {.ax = 300, .bx = 100, .cx = 300, .dx = 100});
  int covered = 0;
  // The count spans 20 pixels to either side of x 300, so a line wider than 24 would be noticed
  // too. Both ends are the same point, which still has to draw the full width.
  for (int x = 280; x < 320; ++x) covered += pixel(x, 100) == 1;
  EXPECT_EQ(covered, 24);
}

TEST_F(DriverTest, DashedLinesLeaveTheirGapsOrFillThemWithTheSecondColour) {
  const struct {
    std::uint8_t second;
    const char* row;  // x 0..15 of line 0
  } cases[] = {{0xFE, "3333330033333300"}, {1, "3333331133333311"}};
  // The dash is 6 pixels on and 2 off. BX holds the second colour in its high byte and the first
  // in its low byte; a second colour of 0xFE leaves the gaps untouched.
  for (const auto& c : cases) {
    clearScreen();
    (void)call(entry::LineAttributes, {.ax = CpuRegisters::word(1, 1), .bx = CpuRegisters::word(c.second, 3)});
    (void)call(entry::LineDevice, {.ax = 0, .bx = 0, .cx = 15, .dx = 0});
    std::string row;
    for (int x = 0; x < 16; ++x) row += static_cast<char>('0' + pixel(x, 0));
    EXPECT_EQ(row, c.row);
  }
}

TEST_F(DriverTest, PatternFillsAreAlignedToTheScreen) {
  clearScreen();
  setColours(1, 2);
  // 100 by 60 units is 8 pixels by 2 lines, enough to see both rows of the pattern.
  EXPECT_FALSE(call(entry::Pattern, {.ax = unitsX(4), .bx = unitsY(0), .cx = 100, .dx = 60, .si = 2}).carry);
  // The half tone AA/55: x 4..11 of line 0 start on a set bit at x 4.
  EXPECT_EQ(pixel(4, 0), 2);
  EXPECT_EQ(pixel(5, 0), 1);
  EXPECT_EQ(pixel(4, 1), 1);
  (void)call(entry::FillPattern, {.ax = 1});
  EXPECT_EQ(call(entry::GetFill).ax, 1);
  // 0xFF in SI takes the pattern stored by FillPattern just before, number 1, which is solid
  // foreground.
  EXPECT_FALSE(call(entry::Pattern, {.ax = 0, .bx = 0, .cx = 100, .dx = 30, .si = 0xFF}).carry);  // the current one
  EXPECT_EQ(pixel(0, 0), 2);
  const auto before = screenBytes();
  // 0xFE succeeds without drawing, even over the full screen, so it differs from an out-of-range
  // number, which sets carry.
  EXPECT_FALSE(call(entry::Pattern, {.ax = 0, .bx = 0, .cx = 8000, .dx = 5500, .si = 0xFE}).carry);  // none
  EXPECT_EQ(screenBytes(), before);
}

}  // namespace
}  // namespace kestril::ptvdk::test
