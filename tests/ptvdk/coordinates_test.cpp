// Logical coordinates to device pixels: scale, rounding, scroll offset,
// window origin, and taking device coordinates back.
#include <gtest/gtest.h>

#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {
namespace {

using namespace driverstate;

// One axis of the state block. A logical value becomes floor((value * numerator + rounding) /
// denominator) - offset + origin. The extent is the length at which results taken back wrap
// around; with 0 they do not wrap.
struct Axis {
  std::uint16_t numerator, denominator;
  std::int32_t rounding;
  std::int16_t offset, origin;
  std::uint16_t extent;
};

// Writes the X axis only; the Y axis keeps the values from the fixture. Rounding takes a double
// word, the other fields one word each, and the casts keep the bits of negative values.
void setX(View state, const Axis& a) {
  state.setWord(XAxis + Numerator, a.numerator);
  state.setWord(XAxis + Denominator, a.denominator);
  state.setDoubleWord(XAxis + Rounding, static_cast<std::uint32_t>(a.rounding));
  state.setWord(XAxis + ScrollOffset, static_cast<std::uint16_t>(a.offset));
  state.setWord(XAxis + WindowOrigin, static_cast<std::uint16_t>(a.origin));
  state.setWord(XAxis + Extent, a.extent);
}

TEST_F(DriverTest, LogicalToDeviceAndBack) {
  const struct {
    Axis axis;
    std::int16_t logical;
    int number;
    std::int16_t bx;
    std::int16_t result;
  } cases[] = {
      {{8, 100, 0, 0, 0, 640}, 8000, entry::LogicalX, 0, 640},
      {{8, 100, 0, 0, 0, 640}, 99, entry::LogicalX, 0, 7},
      {{8, 100, 50, 0, 0, 640}, 99, entry::LogicalX, 0, 8},        // rounding
      {{8, 100, 0, 0, 0, 640}, -1, entry::LogicalX, 0, -1},        // towards minus infinity
      {{8, 100, 0, 16, 100, 640}, 1000, entry::LogicalX, 0, 164},  // - offset + origin
      {{8, 100, 0, 16, 100, 640}, 1000, entry::LogicalXBack, 0, 80},
      {{8, 100, 0, 16, 100, 640}, 1000, entry::XPlusOne, 0, 81},
      {{8, 100, 0, 16, 100, 640}, 1000, entry::XPlusBx, 7, 87},
      {{8, 100, 0, 16, 100, 640}, 1000, 103, 100, 620},  // wraps within the extent
      {{1, 1, 0, 0, 0, 0}, -30000, entry::LogicalXBack, 0, -30000},
      {{2, 1, 0, 0, 0, 0}, 30000, entry::LogicalX, 0, 32767},  // saturated
  };
  // With offset 16 and origin 100, 1000 units give 80 before both are applied and 164 after. The
  // entries that work from 80 add to it (81, 87) or, for 103, subtract BX: 80 - 100 = -20, which
  // wraps to 620.
  for (const auto& c : cases) {
    setX(state(), c.axis);
    const CpuRegisters r =
        call(c.number, {.ax = static_cast<std::uint16_t>(c.logical), .bx = static_cast<std::uint16_t>(c.bx)});
    EXPECT_FALSE(r.carry) << c.number << " " << c.logical;
    EXPECT_EQ(static_cast<std::int16_t>(r.ax), c.result) << c.number << " " << c.logical;
  }
}

TEST_F(DriverTest, TakingBackSubtractsTheOriginAddsTheOffsetAndWraps) {
  setX(state(), {8, 100, 0, 5, 20, 640});
  // 30 - 20 + 5 = 15. The next call gives 10 - 20 + 5 = -5, which wraps to 635 in an extent of
  // 640.
  EXPECT_EQ(call(entry::TakeBackX, {.ax = 30}).ax, 15);
  EXPECT_EQ(call(entry::TakeBackX, {.ax = 10}).ax, 635);
  // The Y scale is untouched by setX: 5500 * 8 / 220 = 200.
  EXPECT_EQ(call(entry::LogicalY, {.ax = 5500}).ax, 200);
}

TEST_F(DriverTest, ClippingARectangleToTheDrawingArea) {
  setWindow(10, 20, 100, 50);
  const struct {
    std::int16_t x, y, width, height;
    std::uint16_t left, top, right, bottom;  // AX, BX, CX, DX after
  } cases[] = {
      {0, 0, 8000, 5500, 10, 20, 100, 50},
      {unitsX(50), unitsY(30), 125, 275, 50, 30, 10, 10},
      {unitsX(50), unitsY(30), 0, 275, 0, 0, 0, 0},
      {unitsX(50), unitsY(30), 125, -5, 0, 0, 0, 0},
      {-30000, -30000, 32000, 32000, 10, 20, 100, 50},
  };
  // CX and DX come back as width and height: the full window gives 100 and 50, not 110 and 70. An
  // empty result clears all four registers. In the last case -30000 + 32000 = 2000 units reaches x
  // 160 and about y 72, past the window's far edges, so the whole window remains.
  for (const auto& c : cases) {
    const CpuRegisters r = call(entry::Clip, {.ax = static_cast<std::uint16_t>(c.x),
                                              .bx = static_cast<std::uint16_t>(c.y),
                                              .cx = static_cast<std::uint16_t>(c.width),
                                              .dx = static_cast<std::uint16_t>(c.height)});
    EXPECT_EQ(r.ax, c.left) << c.x;
    EXPECT_EQ(r.bx, c.top) << c.x;
    EXPECT_EQ(r.cx, c.right) << c.x;
    EXPECT_EQ(r.dx, c.bottom) << c.x;
  }
}

}  // namespace
}  // namespace kestril::ptvdk::test
