// Requests the driver cannot carry out get a refusal and touch nothing;
// coordinates far off the screen are clipped.
#include <gtest/gtest.h>

#include "tests/ptvdk/driver_fixture.h"

namespace kestril::ptvdk::test {
namespace {

using namespace driverstate;

// The tests here share one starting point: an opened driver, a screen full of known bytes,
// background 1 and foreground 2. With that, a refused call is checked by comparing the whole
// screen memory before and after it.
class BadInputTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    // Neighbouring bytes differ by 7 modulo 256, so a stray fill, shift or erase changes bytes. On
    // a screen of zeros, drawing with colour 0 would go unnoticed.
    for (std::size_t i = 0; i < video().memory.size(); ++i) video().memory[i] = static_cast<std::uint8_t>(i * 7);
    setColours(1, 2);
    (void)call(entry::TextPosition, {.ax = 800, .bx = 440});
  }
  // Calls the entry with ES as given instead of the kernel's state block.
  CpuRegisters callWithState(int number, std::uint16_t es, CpuRegisters r = {}) {
    r.es = es;
    // Each table entry is 4 bytes long, a near call and a far return, so entry 13 starts at the
    // table's offset + 52. The call goes over the bus and not through the link's own call, which
    // leaves ES as the test chose it.
    const FarAddress table = link->entryTable();
    bus().farCall({table.segment, static_cast<std::uint16_t>(table.offset + 4 * number)}, r);
    return r;
  }
};

TEST_F(BadInputTest, AScaleDenominatorOf0RefusesEveryConversion) {
  const auto before = screenBytes();
  const struct {
    std::size_t axis;
    std::vector<int> entries;  // those that convert on that axis
  } cases[] = {
      {XAxis,
       {entry::Fill, entry::Line, entry::Point, entry::Pattern, entry::Highlight, entry::Clip, entry::LogicalX,
        entry::XPlusOne, entry::XPlusBx, entry::Write, entry::Terminal, entry::EraseLine, entry::ScrollLeft}},
      {YAxis,
       {entry::Fill, entry::Line, entry::Point, entry::Pattern, entry::Highlight, entry::Clip, entry::LogicalY,
        entry::Write, entry::Terminal, entry::EraseLine, entry::ScrollDown}},
  };
  for (const auto& c : cases) {
    // Saved here and put back after the inner loop, so the second round breaks the Y scale alone.
    // Otherwise the X denominator would still be 0 and could be the reason for a refusal there.
    const std::uint16_t denominator = state().word(c.axis + Denominator);
    state().setWord(c.axis + Denominator, 0);
    for (const int number : c.entries) {
      // The other arguments are ordinary, including pattern number 1 in SI, so the denominator of
      // 0 is what is left to refuse.
      const CpuRegisters r = call(number, {.ax = 100, .bx = 100, .cx = 500, .dx = 500, .si = 1});
      EXPECT_TRUE(r.carry) << "entry " << number << " axis " << c.axis;
      EXPECT_EQ(r.ax, 0xFFFF) << "entry " << number;
    }
    state().setWord(c.axis + Denominator, denominator);
  }
  EXPECT_EQ(screenBytes(), before);
}

TEST_F(BadInputTest, APatternNumberOutOfRangeIsRefused) {
  const auto before = screenBytes();
  // 0xFE and 0xFF are left out because they are valid in SI: no pattern and the current one. 0x100
  // and 0xFFFF check that the whole word is compared, as their low bytes alone would read as 0 and
  // 0xFF.
  for (const std::uint16_t number : {12, 13, 200, 0xFD, 0x100, 0xFFFF}) {
    // 8000 by 5500 units is the whole screen (8000 * 8 / 100 = 640, 5500 * 8 / 220 = 200), so
    // drawing with a wrong pattern could not miss it.
    const CpuRegisters r = call(entry::Pattern, {.ax = 0, .bx = 0, .cx = 8000, .dx = 5500, .si = number});
    EXPECT_TRUE(r.carry) << number;
    EXPECT_TRUE(call(entry::FillPattern, {.ax = number}).carry) << number;
  }
  // The refused numbers must not have been stored either: the current pattern is still 0.
  EXPECT_EQ(call(entry::GetFill).ax, 0);
  EXPECT_EQ(screenBytes(), before);
}

TEST_F(BadInputTest, NegativeWidthsAndHeightsDrawNothing) {
  const auto before = screenBytes();
  // -32768 has no positive counterpart in 16 bits, so negating it gives -32768 again.
  const std::int16_t sizes[][2] = {{-1, 100}, {100, -1}, {0, 100}, {-32768, -32768}};
  for (const auto& size : sizes)
    for (const int number : {entry::Fill, entry::Pattern, entry::Highlight}) {
      const CpuRegisters r = call(number, {.ax = 4000,
                                           .bx = 2000,
                                           .cx = static_cast<std::uint16_t>(size[0]),
                                           .dx = static_cast<std::uint16_t>(size[1]),
                                           .si = 1});
      // An empty or negative size counts as a successful call that draws nothing, unlike a bad
      // pattern number or denominator, which sets carry.
      EXPECT_FALSE(r.carry) << number;
    }
  EXPECT_EQ(screenBytes(), before);
}

TEST_F(BadInputTest, CoordinatesFarOutsideTheScreenAreClipped) {
  // As signed words these are -32768, 32767, -16384 and 16384. The loops try all 16 pairs and
  // ignore the results; the checks follow after them.
  const std::uint16_t far[] = {0x8000, 0x7FFF, 0xC000, 0x4000};
  for (const std::uint16_t a : far)
    for (const std::uint16_t b : far) {
      for (const int number : {entry::Line, entry::LineDevice, entry::Fill, entry::Highlight, entry::Point})
        (void)call(number, {.ax = a, .bx = b, .cx = b, .dx = a});
      (void)call(entry::TextPosition, {.ax = a, .bx = b});
      for (const int number : {entry::Write, entry::Terminal, entry::EraseToEnd, entry::InsertCharacter,
                               entry::DeleteCharacters, entry::InsertLine, entry::DeleteLine, entry::CursorOn})
        (void)call(number, {.ax = 'x'});
      (void)call(entry::MovePointer, {.cx = a, .dx = b});
    }
  (void)call(entry::LineAttributes, {.ax = CpuRegisters::word(24, 0), .bx = 3});
  // The ends are 65535 apart on each axis, more than a signed word holds. X equals Y along the
  // whole line, so it passes through 100,100.
  EXPECT_FALSE(call(entry::LineDevice, {.ax = 0x8000, .bx = 0x8000, .cx = 0x7FFF, .dx = 0x7FFF}).carry);
  EXPECT_EQ(pixel(100, 100), 3);  // the diagonal crosses the screen
}

TEST_F(BadInputTest, RecordsThatLeaveTheCallersBlockAreRefused) {
  const auto before = screenBytes();
  std::vector<std::uint8_t> text(4096, 'x');
  EXPECT_TRUE(callWith(entry::WriteCount, text, {.ax = 4097}).carry);
  // 2049 is below the block's 4096 bytes, so the refusal shows that this entry needs more than one
  // byte per count; at two bytes each it would be 4098.
  EXPECT_TRUE(callWith(61, text, {.ax = 2049}).carry);
  EXPECT_TRUE(callWith(entry::WriteString, text).carry);  // no terminator inside the block
  EXPECT_EQ(screenBytes(), before);
  for (const int number : {entry::SetPalette, entry::ReadPalette, entry::AddRegion, entry::DefaultPointer,
                           entry::WriteCount, entry::WriteString, entry::ReadPosition}) {
    // SI and DI both point 16 bytes before the end of the segment. A count of 3 would still fit
    // there, so for WriteCount the place is refused and not the length.
    const CpuRegisters r = call(number, {.ax = 3, .si = 0xFFF0, .di = 0xFFF0, .ds = 0xF000});  // the ROM
    EXPECT_TRUE(r.carry) << number;
  }
  EXPECT_EQ(screenBytes(), before);
}

TEST_F(BadInputTest, AStateBlockThatIsNotThereIsRefused) {
  const auto before = screenBytes();
  for (const std::uint16_t es : {std::uint16_t{0}, std::uint16_t{0x9F00}, std::uint16_t{0xF000}}) {
    // Close is in the list because it must be refused too. If it went through, the mode check at
    // the end would no longer find 0x0A.
    for (const int number : {entry::EraseWindow, entry::Colours, entry::Write, entry::Close}) {
      const CpuRegisters r = callWithState(number, es, {.ax = 'x'});
      EXPECT_TRUE(r.carry) << number << " es " << es;
      EXPECT_EQ(r.ax, 0xFFFF);
    }
  }
  EXPECT_EQ(screenBytes(), before);
  EXPECT_EQ(video().mode, 0x0A);  // still open
}

TEST_F(BadInputTest, AWindowBeyondTheScreenIsCutToIt) {
  // The right and bottom edges lie at 29500, so the window covers the screen on all sides and both
  // opposite corners must take the background colour.
  setWindow(-500, -500, 30000, 30000);
  setColours(3, 3);
  EXPECT_FALSE(call(entry::EraseWindow).carry);
  EXPECT_EQ(pixel(0, 0), 3);
  EXPECT_EQ(pixel(639, 199), 3);
}

}  // namespace
}  // namespace kestril::ptvdk::test
