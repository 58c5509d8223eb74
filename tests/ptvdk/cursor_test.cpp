// The text cursor and its blink on the machine's timer ticks.
#include <gtest/gtest.h>

#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {
namespace {

class CursorTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    clearScreen();
    (void)call(entry::TextPosition, {.ax = 500, .bx = 440});  // cell 5 of text line 2: x 40, y 16
  }
  bool cursorShown() { return pixel(40, 23) == 3 && pixel(47, 22) == 3 && pixel(40, 21) == 0; }
  void ticks(int count) {
    for (int i = 0; i < count; ++i) bus().timerTick();
  }
};

// The first change comes at tick 5 and the next at tick 12, so the checks stand just before and
// just after each of them: 4, 5, 11 and 12.
TEST_F(CursorTest, TheCursorBlinksEverySevenTicksAfterFive) {
  (void)call(entry::CursorOn);
  EXPECT_TRUE(cursorShown());
  ticks(4);
  EXPECT_TRUE(cursorShown());
  ticks(1);
  EXPECT_FALSE(cursorShown());
  ticks(6);
  EXPECT_FALSE(cursorShown());
  ticks(1);
  EXPECT_TRUE(cursorShown());
  (void)call(entry::CursorOff);
  EXPECT_FALSE(cursorShown());
  ticks(20);
  EXPECT_FALSE(cursorShown());
}

TEST_F(CursorTest, NoBlinkWhileASectionIsOpenOrTheCursorIsHeld) {
  (void)call(entry::CursorOn);
  (void)call(entry::OpenSection);
  EXPECT_FALSE(cursorShown());  // a section hides it
  ticks(30);
  (void)call(entry::CloseSection);
  EXPECT_TRUE(cursorShown());
  // The flag goes straight into the state block without an entry being called, so the driver has
  // to look at it there when a tick arrives.
  link->state().setFlag(driverstate::flag::HoldCursor, true);
  ticks(30);
  EXPECT_TRUE(cursorShown());
}

TEST_F(CursorTest, ResetTurnsTheCursorOffAndOpaqueOn) {
  (void)call(entry::CursorOn);
  // Cleared first, so that finding it set afterwards is the work of Reset.
  link->state().setFlag(driverstate::flag::Opaque, false);
  (void)call(entry::Reset);
  EXPECT_FALSE(cursorShown());
  EXPECT_TRUE(link->state().hasFlag(driverstate::flag::Opaque));
  ticks(20);
  EXPECT_FALSE(cursorShown());
}

TEST_F(CursorTest, AfterCloseTheTicksReachTheBiosAlone) {
  (void)call(entry::CursorOn);
  (void)call(entry::Close);
  // The vector must be back before the ticks run, or they would still enter the driver after it
  // has closed.
  EXPECT_EQ(bus().vector(0x08), kBiosTimerHandler);
  ticks(20);  // nothing of the driver runs
  EXPECT_EQ(video().mode, 0x03);
}

}  // namespace
}  // namespace kestril::ptvdk::test
