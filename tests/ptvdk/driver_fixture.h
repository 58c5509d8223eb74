#pragma once
// The built PTVDK.RES loaded on a fresh machine through the kernel's link,
// opened, with the state block set for the whole 640 x 200 screen, for
// calling its entries and looking at the screen memory.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/desktop/video_driver_link.h"
#include "platform/machine/graphics_picture.h"
#include "platform/machine/resident_bus.h"
#include "tests/platform/machine_fixture.h"

namespace kestril::ptvdk::test {

// Entry numbers the tests call.
namespace entry {
inline constexpr int Open = 0, AddRegion = 1, DefaultPointer = 2, RemoveRegions = 3, RemoveRegion = 4, ShowPointer = 7,
                     SetMode = 9, MovePointer = 10, LineDevice = 11, Fill = 12, EraseWindow = 13, EraseToEnd = 14,
                     EraseLine = 15, CloseSection = 16, OpenSection = 17, TakeBackX = 18, DeleteLine = 20,
                     DeleteCharacters = 21, Close = 22, CursorOn = 25, Line = 30, Point = 32, CursorOff = 37,
                     Pattern = 38, GetLine = 44, GetFill = 45, Reset = 50, InsertCharacter = 53, InsertLine = 54,
                     Highlight = 55, TextPosition = 56, XPlusOne = 57, Write = 62, WriteCount = 63, WriteString = 65,
                     Terminal = 66, ReadPosition = 67, ScrollDown = 68, ScrollLeft = 70, ScrollRight = 72,
                     ScrollUp = 74, PaletteRegister = 77, ModeByte = 78, Colours = 81, LineAttributes = 83,
                     FillPattern = 84, Clip = 88, LogicalX = 89, LogicalXBack = 90, LogicalY = 91, SetPalette = 94,
                     XPlusBx = 101, ReadPalette = 122;
}  // namespace entry

class DriverTest : public kestril::test::MachineTest {
 protected:
  void SetUp() override;

  CpuRegisters call(int number, CpuRegisters registers = {}) { return link->call(number, registers); }
  CpuRegisters callWith(int number, std::vector<std::uint8_t>& record, CpuRegisters registers = {}) {
    return link->callWithRecord(number, registers, record);
  }
  VideoState& video() { return machine->bios().video(); }
  std::uint8_t pixel(int x, int y) { return layoutPixel(video(), x, y); }
  std::vector<std::uint8_t> screenBytes() { return video().memory; }
  driverstate::View state() { return link->state(); }
  ResidentBus& bus() { return machine->residentBus(); }

  // Sets the window to device pixels left, top, width, height.
  void setWindow(int left, int top, int width, int height);
  // Colours with AL = background, AH = foreground.
  void setColours(std::uint8_t background, std::uint8_t foreground) {
    (void)call(entry::Colours, {.ax = CpuRegisters::word(foreground, background)});
  }
  // Fills the whole screen with colour 0 and draws nothing else.
  void clearScreen();

  std::unique_ptr<VideoDriverLink> link;
};

// Logical units of device pixel x or y on the 640 x 200 screen.
constexpr std::uint16_t unitsX(int x) { return static_cast<std::uint16_t>(x * 100 / 8 + 6); }
constexpr std::uint16_t unitsY(int y) { return static_cast<std::uint16_t>(y * 220 / 8 + 13); }

}  // namespace kestril::ptvdk::test
