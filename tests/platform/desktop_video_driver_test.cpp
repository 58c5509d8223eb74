// The desktop with the compact video driver loaded: the screen is drawn
// through it into the graphics screen memory, and unloading it brings the
// text mode back.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/video_driver_link.h"
#include "platform/machine/graphics_picture.h"
#include "platform/machine/resident_bus.h"
#include "tests/platform/desktop_fixture.h"

namespace kestril::test {
namespace {

class DesktopVideoDriver : public DesktopTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(drive() / "KESTRIL");
    std::filesystem::create_symlink(binDir() / "PTVDK.RES", drive() / "KESTRIL" / "PTVDK.RES");
  }
  VideoState& video() { return machine->bios().video(); }
  // Colour of the pixel at x, y of the text cell column, row.
  std::uint8_t cellPixel(int column, int row, int x, int y) {
    return layoutPixel(video(), column * 8 + x, row * 8 + y);
  }
};

TEST_F(DesktopVideoDriver, TheScreenIsDrawnThroughTheDriver) {
  ASSERT_TRUE(desktop->loadResource("C:\\KESTRIL\\PTVDK.RES"));
  ASSERT_NE(desktop->videoDriver(), nullptr);
  EXPECT_EQ(desktop->videoDriver()->name(), "PTVDK");
  EXPECT_EQ(video().mode, videomode::Graphics640);
  EXPECT_EQ(video().palette[1], 8);   // dark grey for dimmed text
  EXPECT_EQ(video().palette[3], 15);  // white
  desktop->fillRect({0, 0, 8000, 220}, attr::Highlight);
  desktop->moveTo(100, 220);
  desktop->setTextAttribute(attr::Dimmed);
  desktop->drawString("\xDB");
  desktop->redrawScreen();
  EXPECT_EQ(cellPixel(0, 0, 0, 0), 3);  // a highlighted blank: white
  EXPECT_EQ(cellPixel(1, 1, 3, 3), 1);  // a full block, dimmed
  EXPECT_EQ(cellPixel(2, 1, 3, 3), 0);
  desktop->moveTo(100, 220);
  desktop->setTextAttribute(attr::Normal);
  desktop->drawString(" ");
  desktop->redrawScreen();  // only the changed cell is drawn again
  EXPECT_EQ(cellPixel(1, 1, 3, 3), 0);
  EXPECT_EQ(cellPixel(0, 0, 0, 0), 3);
}

TEST_F(DesktopVideoDriver, UnloadingTheDriverBringsTheTextModeBack) {
  const std::uint16_t freeBefore = machine->residentBus().dosMemory().largestFree();
  ASSERT_TRUE(desktop->loadResource("C:\\KESTRIL\\PTVDK.RES"));
  desktop->unloadVideoDriver();
  EXPECT_EQ(desktop->videoDriver(), nullptr);
  EXPECT_EQ(video().mode, videomode::Text);
  EXPECT_EQ(machine->residentBus().vector(0x08), kBiosTimerHandler);
  EXPECT_LT(machine->residentBus().dosMemory().largestFree(), freeBefore);  // the driver itself stays resident
}

TEST_F(DesktopVideoDriver, AResourceThatIsNoDriverLoadsWithoutOne) {
  std::filesystem::remove(drive() / "KESTRIL" / "PTVDK.RES");
  ASSERT_TRUE(writeDos("C:\\KESTRIL\\PTVDK.RES", "not a driver"));
  EXPECT_TRUE(desktop->loadResource("C:\\KESTRIL\\PTVDK.RES"));
  EXPECT_EQ(desktop->videoDriver(), nullptr);
  EXPECT_EQ(video().mode, videomode::Text);
  EXPECT_FALSE(desktop->loadResource("C:\\KESTRIL\\NONE.RES"));
}

}  // namespace
}  // namespace kestril::test
