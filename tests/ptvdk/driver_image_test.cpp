// The resident image as it lies in memory after the start: header,
// descriptor, entry table; and what opening and closing change.
#include <gtest/gtest.h>

#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {
namespace {

TEST_F(DriverTest, TheImageHoldsHeaderDescriptorAndEntryTable) {
  const FarAddress table = link->entryTable();
  const std::uint16_t segment = table.segment;
  std::string header;
  for (std::uint16_t i = 0; i < 9; ++i) header += static_cast<char>(bus().readByte(segment, i));
  EXPECT_EQ(header, std::string("26.PTVDK\0", 9));
  EXPECT_EQ(link->name(), "PTVDK");
  const auto word = [&](std::uint16_t at) {
    return bus().readByte(segment, at) | bus().readByte(segment, at + 1) << 8;
  };
  EXPECT_EQ(word(3 + 32), segment);  // the program segment, filled at start
  EXPECT_NE(word(3 + 8), 0);         // the routine that names the table
  for (int n = 0; n < 123; ++n) {
    const auto at = static_cast<std::uint16_t>(table.offset + 4 * n);
    EXPECT_EQ(bus().readByte(segment, at), 0xE8) << n;      // a near call
    EXPECT_EQ(bus().readByte(segment, at + 3), 0xCB) << n;  // and a far return
  }
}

TEST_F(DriverTest, OpenSetsTheGraphicsModeAndHooksTheTimerCloseRestoresThem) {
  EXPECT_EQ(video().mode, 0x0A);
  EXPECT_EQ(video().modeControl & 0x07, 0x07);
  EXPECT_EQ(machine->bios().byteAt(0x0040, 0x0065) & 0x07, 0x07);
  EXPECT_EQ(bus().vector(0x08).segment, link->entryTable().segment);
  const std::uint16_t freeWhileOpen = bus().dosMemory().largestFree();
  EXPECT_FALSE(call(entry::Close).carry);
  EXPECT_EQ(video().mode, 0x03);
  EXPECT_EQ(bus().vector(0x08), kBiosTimerHandler);
  EXPECT_EQ(bus().vector(0x44), kBiosFontLow);
  EXPECT_GT(bus().dosMemory().largestFree(), freeWhileOpen);  // work area and video buffer are free again
}

TEST_F(DriverTest, SetModeSelectsTheLowResolutionOrTheHighOne) {
  const struct {
    std::uint8_t al;
    std::uint8_t mode;
    int mouseRight;
  } cases[] = {{9, 0x09, 319}, {10, 0x0A, 639}, {3, 0x0A, 639}};
  for (const auto& c : cases) {
    video().memory[0] = 0x5A;
    EXPECT_FALSE(call(entry::SetMode, {.ax = c.al}).carry);
    EXPECT_EQ(video().mode, c.mode) << int(c.al);
    EXPECT_EQ(video().memory[0], 0x5A) << "the screen memory is kept";
    EXPECT_EQ(bus().mouseHorizontalRange(), std::make_pair(0, c.mouseRight));
  }
}

TEST_F(DriverTest, EntriesWithoutARoleHereReportThemselvesUnsupported) {
  const auto before = screenBytes();
  for (const int unlisted : {23, 24, 26, 33, 39, 46, 64, 76, 85, 93, 100, 105, 121}) {
    const CpuRegisters r = call(unlisted, {.ax = 1, .bx = 2, .cx = 300, .dx = 300});
    EXPECT_TRUE(r.carry) << unlisted;
    EXPECT_EQ(r.ax, 0xFFFF) << unlisted;
  }
  EXPECT_EQ(screenBytes(), before);
}

}  // namespace
}  // namespace kestril::ptvdk::test
