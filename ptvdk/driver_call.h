#pragma once
// What a routine works with: the machine, the caller's registers, the
// driver's own data, the driver state block and the screen memory.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/desktop/video_driver_state.h"
#include "platform/machine/machine_bus.h"
#include "ptvdk/coordinates.h"
#include "ptvdk/screen_memory.h"

namespace kestril::ptvdk {

// A mouse pointer image: 24 x 16 pixels, per row the AND mask in three
// screen words (plane bytes as on the screen), then the exclusive-or
// colour in three more: a pixel becomes (screen AND mask) XOR colour.
inline constexpr std::size_t kPointerImageBytes = 192;
inline constexpr int kPointerWidth = 24, kPointerHeight = 16;
struct PointerImage {
  std::uint8_t hotX = 0, hotY = 0;
  std::array<std::uint8_t, kPointerImageBytes> image{};
};

struct PointerRegion {
  std::uint8_t id = 0;
  DeviceRect rect;
  PointerImage pointer;
};
inline constexpr std::size_t kMostRegions = 3;

// The driver's own data, kept while it is resident.
struct DriverData {
  bool open = false;
  std::uint8_t savedMode = 3;
  std::uint8_t mode = 0x0A;        // the BIOS mode the driver set
  std::uint16_t stateSegment = 0;  // the state block of the open, for the timer hook
  std::uint16_t workArea = 0;      // 6,048 bytes: the pointer's save-under first
  std::uint16_t videoBuffer = 0;   // the top 16 KB taken from DOS, 0 when the BIOS keeps them
  FarAddress savedTimer, savedFontLow, savedFontHigh;

  PointerImage defaultPointer;
  std::vector<PointerRegion> regions;  // at most kMostRegions, in the order added
  bool regionsOn = true;
  bool pointerWanted = false;  // shown by entry 7 until entry 8
  bool pointerDrawn = false;
  int pointerX = 0, pointerY = 0;   // device position of the hot spot
  int drawnLeft = 0, drawnTop = 0;  // where the drawn image's top left is
};

struct DriverCall {
  MachineBus& bus;
  CpuRegisters& r;
  DriverData& data;
  std::uint16_t segment;  // the driver's own
  driverstate::View state;
  ScreenMemory screen;

  Coordinates coordinates() const { return Coordinates(state); }
  // The caller's request cannot be carried out: AX = FFFFh, carry set.
  void refuse() {
    r.ax = 0xFFFF;
    r.carry = true;
  }
  void succeed(std::uint16_t ax = 0) {
    r.ax = ax;
    r.carry = false;
  }
};

// The window of the state block, within the screen.
DeviceRect windowOf(const DriverCall& call);

}  // namespace kestril::ptvdk
