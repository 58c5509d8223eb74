// Scrolling the window in four directions, with and without erasing.
#include <gtest/gtest.h>

#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {
namespace {

using namespace driverstate;

class ScrollTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    paint();
  }
  // The window (x 80..239, y 40..119) in colour 1 with a mark of colour 3
  // in its middle, the rest of the screen 0.
  void paint() {
    setWindow(80, 40, 160, 80);
    state().setFlag(flag::Opaque, true);
    clearScreen();
    setColours(2, 3);
    for (int y = 40; y < 120; ++y)
      for (int x = 80; x < 240; ++x) fillPixel(x, y, 1);
    fillPixel(160, 80, 3);  // the mark
  }
  void fillPixel(int x, int y, std::uint8_t colour) {
    const std::size_t at = graphicsWordOffset(x, y);
    const int bit = 7 - x % 8;
    video().memory[at] = static_cast<std::uint8_t>((video().memory[at] & ~(1 << bit)) | ((colour & 1) << bit));
    video().memory[at + 1] =
        static_cast<std::uint8_t>((video().memory[at + 1] & ~(1 << bit)) | ((colour >> 1 & 1) << bit));
  }
};

TEST_F(ScrollTest, TheContentsMoveAndTheUncoveredPartIsErasedOrKept) {
  const struct {
    int entry;
    std::uint16_t units;
    int markX, markY;            // where the mark is afterwards
    int uncoveredX, uncoveredY;  // a pixel of the uncovered strip
    std::uint8_t uncovered;
  } cases[] = {
      {68, 220, 160, 88, 100, 41, 2},  {69, 220, 160, 88, 100, 41, 1}, {74, 220, 160, 72, 100, 118, 2},
      {75, 220, 160, 72, 100, 118, 1}, {70, 100, 152, 80, 238, 60, 2}, {71, 100, 152, 80, 238, 60, 1},
      {72, 100, 168, 80, 81, 60, 2},   {73, 100, 168, 80, 81, 60, 1},
  };
  for (const auto& c : cases) {
    paint();
    EXPECT_FALSE(call(c.entry, {.ax = c.units}).carry) << c.entry;
    EXPECT_EQ(pixel(c.markX, c.markY), 3) << c.entry;
    EXPECT_EQ(pixel(160, 80), 1) << c.entry;
    EXPECT_EQ(pixel(c.uncoveredX, c.uncoveredY), c.uncovered) << c.entry;
    EXPECT_EQ(pixel(79, 80), 0) << c.entry;  // outside the window nothing changed
    EXPECT_EQ(pixel(160, 39), 0) << c.entry;
  }
}

TEST_F(ScrollTest, AScrollOfTheWindowsHeightOrMoreOnlyErasesUnderTheOpaqueFlag) {
  for (const int number : {68, 70, 72, 74}) {
    paint();
    state().setFlag(flag::Opaque, false);
    const auto before = screenBytes();
    EXPECT_FALSE(call(number, {.ax = 30000}).carry) << number;
    EXPECT_EQ(screenBytes(), before) << number;
    state().setFlag(flag::Opaque, true);
    (void)call(number, {.ax = 30000});
    EXPECT_EQ(pixel(160, 80), 2) << number;
    EXPECT_EQ(pixel(80, 40), 2) << number;
    EXPECT_EQ(pixel(79, 40), 0) << number;
  }
}

}  // namespace
}  // namespace kestril::ptvdk::test
