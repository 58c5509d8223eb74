/*
 * Loads the driver, opens it and then prepares the state block, in that order, before each test.
 * The helpers write the block's window fields and the screen memory directly, without calling an
 * entry.
 */
#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {

void DriverTest::SetUp() {
  link = VideoDriverLink::load(*machine, (kestril::test::binDir() / "PTVDK.RES").string());
  ASSERT_NE(link, nullptr) << "PTVDK.RES did not load";
  ASSERT_FALSE(call(entry::Open).carry);
  link->prepareState(640);
}

void DriverTest::setWindow(int left, int top, int width, int height) {
  using namespace driverstate;
  View s = state();
  s.setWord(WindowLeft, static_cast<std::uint16_t>(left));
  s.setWord(WindowTop, static_cast<std::uint16_t>(top));
  s.setWord(WindowWidth, static_cast<std::uint16_t>(width));
  s.setWord(WindowHeight, static_cast<std::uint16_t>(height));
}

void DriverTest::clearScreen() { std::fill(video().memory.begin(), video().memory.end(), 0); }

}  // namespace kestril::ptvdk::test
