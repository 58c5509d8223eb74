// The mouse pointer: regions, the default pointer, and drawing sections.
#include <gtest/gtest.h>

#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {
namespace {

// A pointer image whose every pixel becomes `colour` (AND mask 0).
std::vector<std::uint8_t> solidImage(std::uint8_t colour) {
  std::vector<std::uint8_t> image(192, 0);
  for (std::size_t row = 0; row < 16; ++row)
    for (std::size_t word = 0; word < 3; ++word) {
      image[row * 12 + 6 + word * 2] = (colour & 1) ? 0xFF : 0;
      image[row * 12 + 7 + word * 2] = (colour & 2) ? 0xFF : 0;
    }
  return image;
}

class PointerTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    clearScreen();
    std::vector<std::uint8_t> image = solidImage(3);
    (void)callWith(entry::DefaultPointer, image);
    (void)call(entry::ShowPointer);
  }
  // Adds a region over device x, y, width, height whose pointer is `colour`.
  CpuRegisters addRegion(std::uint8_t id, int x, int y, int width, int height, std::uint8_t colour) {
    std::vector<std::uint8_t> record(13 + 192, 0);
    const auto put = [&record](std::size_t at, std::uint16_t value) {
      record[at] = static_cast<std::uint8_t>(value & 0xFF);
      record[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    record[0] = id;
    put(1, unitsX(x));
    put(3, unitsY(y));
    put(5, static_cast<std::uint16_t>(width * 100 / 8));
    put(7, static_cast<std::uint16_t>(height * 220 / 8));
    put(11, 13);  // the image follows the record
    const std::vector<std::uint8_t> image = solidImage(colour);
    std::copy(image.begin(), image.end(), record.begin() + 13);
    return callWith(entry::AddRegion, record);
  }
  void moveTo(int x, int y) {
    (void)call(entry::MovePointer, {.cx = static_cast<std::uint16_t>(x), .dx = static_cast<std::uint16_t>(y)});
  }
};

TEST_F(PointerTest, AFourthRegionIsRefused) {
  EXPECT_EQ(addRegion(1, 0, 0, 100, 100, 1).ax, 1);
  EXPECT_EQ(addRegion(2, 0, 0, 100, 100, 1).ax, 2);
  EXPECT_EQ(addRegion(3, 0, 0, 100, 100, 1).ax, 3);
  EXPECT_EQ(addRegion(4, 0, 0, 100, 100, 1).ax, 0xFFFF);
  EXPECT_EQ(call(entry::RemoveRegions).ax, 0);
  EXPECT_EQ(addRegion(4, 0, 0, 100, 100, 1).ax, 1);
}

TEST_F(PointerTest, TheLastAddedRegionUnderThePointerGivesItsImage) {
  (void)addRegion(10, 0, 0, 300, 150, 1);
  (void)addRegion(20, 100, 50, 300, 150, 2);
  (void)addRegion(30, 500, 0, 100, 100, 1);
  moveTo(200, 80);  // in 10 and 20
  EXPECT_EQ(pixel(205, 85), 2);
  EXPECT_EQ(call(entry::RemoveRegion, {.ax = 20}).ax, 2);  // 30 moves down
  EXPECT_EQ(pixel(205, 85), 1);
  moveTo(550, 20);  // in 30 only, now the second region
  EXPECT_EQ(pixel(555, 25), 1);
  moveTo(620, 190);  // in none: the default pointer
  EXPECT_EQ(pixel(625, 195), 3);
  EXPECT_EQ(pixel(205, 85), 0);  // what was under it came back
}

TEST_F(PointerTest, WithTheRegionsOffTheDefaultPointerShows) {
  (void)addRegion(1, 0, 0, 640, 200, 1);
  moveTo(10, 10);
  EXPECT_EQ(pixel(12, 12), 1);
  (void)call(5);
  EXPECT_EQ(pixel(12, 12), 3);
  (void)call(6);
  EXPECT_EQ(pixel(12, 12), 1);
}

TEST_F(PointerTest, DrawingSectionsHideThePointerUntilTheOutermostCloses) {
  moveTo(10, 10);
  EXPECT_EQ(pixel(12, 12), 3);
  (void)call(entry::OpenSection);
  EXPECT_EQ(pixel(12, 12), 0);
  (void)call(entry::OpenSection);
  (void)call(entry::CloseSection);
  EXPECT_EQ(pixel(12, 12), 0);
  (void)call(entry::CloseSection);
  EXPECT_EQ(pixel(12, 12), 3);
  // A drawing entry runs in a section: it draws under the pointer, not on it.
  setColours(1, 1);
  (void)call(entry::EraseWindow);
  EXPECT_EQ(pixel(12, 12), 3);
  moveTo(300, 100);
  EXPECT_EQ(pixel(12, 12), 1);
}

}  // namespace
}  // namespace kestril::ptvdk::test
