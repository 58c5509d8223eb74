// Palette records: the palette table and the hardware registers.
#include <gtest/gtest.h>

#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {
namespace {

// Red counts 4, green 2, blue 1 and brightness 8. A component of 128 sets its bit and 127 does
// not; 192 also adds brightness and 130 does not. So 200,0,0 gives 4 + 8 = 12. Greys with no bit
// set, such as 100,100,100, become 8, while black stays 0.
TEST_F(DriverTest, PaletteRecordsGiveTheirColours) {
  const struct {
    std::uint8_t index, red, green, blue;
    std::uint16_t result;
  } cases[] = {
      {0, 100, 100, 100, 8}, {1, 200, 0, 0, 12},  {2, 130, 130, 0, 6}, {3, 255, 255, 255, 15},
      {1, 0, 0, 0, 0},       {2, 64, 127, 64, 8}, {3, 0, 0, 128, 1},   {0, 0, 192, 0, 10},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> record{c.index, c.red, c.green, c.blue};
    const CpuRegisters r = callWith(entry::SetPalette, record);
    EXPECT_EQ(r.ax, c.result) << int(c.index) << " " << int(c.red) << "," << int(c.green) << "," << int(c.blue);
    EXPECT_EQ(video().palette[c.index], c.result);
  }
}

TEST_F(DriverTest, AnIndexAbove3IsKeptButSetsNoRegister) {
  const auto registers = video().palette;
  std::vector<std::uint8_t> record{4, 10, 20, 30};
  const CpuRegisters r = callWith(entry::SetPalette, record);
  // 0xFFFF stands here for no register set; the record itself is stored, as reading it back shows.
  EXPECT_EQ(r.ax, 0xFFFF);
  EXPECT_EQ(video().palette, registers);
  std::vector<std::uint8_t> asked{4, 0, 0, 0};
  EXPECT_FALSE(callWith(entry::ReadPalette, asked).carry);
  EXPECT_EQ(asked, (std::vector<std::uint8_t>{4, 10, 20, 30}));
  const std::uint16_t segment = state().word(driverstate::PaletteSegment);
  // The table starts at 0x8E0 with 3 bytes per index, so index 4 has red at 12 and blue at 14.
  EXPECT_EQ(bus().readByte(segment, 0x8E0 + 12), 10);
  EXPECT_EQ(bus().readByte(segment, 0x8E0 + 14), 30);
}

// Index 255 takes the bytes 765 to 767 of the table, the last of 256 records.
TEST_F(DriverTest, TheLastPaletteIndexStaysInsideThePaletteTable) {
  std::vector<std::uint8_t> record{255, 1, 2, 3};
  EXPECT_EQ(callWith(entry::SetPalette, record).ax, 0xFFFF);
  std::vector<std::uint8_t> asked{255, 0, 0, 0};
  (void)callWith(entry::ReadPalette, asked);
  EXPECT_EQ(asked, (std::vector<std::uint8_t>{255, 1, 2, 3}));
}

TEST_F(DriverTest, APaletteRegisterIsSetDirectly) {
  // AH is the value and AL the register. Only the low 4 bits are kept, so 0x1E becomes 0x0E.
  EXPECT_FALSE(call(entry::PaletteRegister, {.ax = CpuRegisters::word(0x1E, 2)}).carry);
  EXPECT_EQ(video().palette[2], 0x0E);
  EXPECT_TRUE(call(entry::PaletteRegister, {.ax = CpuRegisters::word(5, 4)}).carry);  // registers 0-3 only
}

}  // namespace
}  // namespace kestril::ptvdk::test
