// The drawing attributes: mode byte, colours, the reset of the drawing
// state, and the coordinate conversions callers ask for.
#include "ptvdk/colour_patterns.h"
#include "ptvdk/sections.h"

namespace kestril::ptvdk {

namespace {

using namespace driverstate;

constexpr std::uint8_t kSwapColours = 0x08;

// The device coordinate of the logical AX, moved by `by`, taken back.
void deviceAndBack(DriverCall& call, Axis axis, int by) {
  const Coordinates coordinates = call.coordinates();
  const auto device = coordinates.toDevice(axis, static_cast<std::int16_t>(call.r.ax));
  if (!device) return call.refuse();
  // The step is added in device pixels, before origin and scroll offset are undone. The scale
  // stays in the result: with scale 2/1, rounding 0, origin 10 and offset 0, logical 5 is device
  // 20, and a step of 1 gives 21, taken back as 11 if the extent is 0 or above 11.
  call.succeed(toRegister(coordinates.takeBack(axis, *device + by)));
}

// Window origin and scroll offset stay in the result. A denominator of 0 refuses the call.
void toDeviceOnly(DriverCall& call, Axis axis) {
  const auto device = call.coordinates().toDevice(axis, static_cast<std::int16_t>(call.r.ax));
  if (!device) return call.refuse();
  call.succeed(toRegister(*device));
}

// AX is already a device coordinate here. No scale is involved, so this has no case to refuse.
void takeBack(DriverCall& call, Axis axis) {
  call.succeed(toRegister(call.coordinates().takeBack(axis, static_cast<std::int16_t>(call.r.ax))));
}

// BX is signed, so 0xFFFE is -2. Widening to int lets callers negate even -32768.
int bx(const DriverCall& call) { return static_cast<std::int16_t>(call.r.bx); }

}  // namespace

// The patterns are stored, not worked out when read, so whatever changes the colours or the mode
// byte must call this afterwards, as both setters below do.
void refreshColourPatterns(View& state) {
  std::uint8_t background = state.byte(Background) & 3, foreground = state.byte(Foreground) & 3;
  if (state.byte(ModeByte) & kSwapColours) std::swap(background, foreground);
  state.setWord(BackgroundPattern, colourPattern(background));
  state.setWord(ForegroundPattern, colourPattern(foreground));
  // XOR with this value turns either pattern into the other; swapping the colours leaves it the
  // same.
  state.setWord(HighlightPattern, static_cast<std::uint16_t>(colourPattern(background) ^ colourPattern(foreground)));
}

void getModeByte(DriverCall& call) { call.succeed(call.state.byte(ModeByte)); }

void setModeByte(DriverCall& call) {
  call.state.setByte(ModeByte, call.r.al());
  refreshColourPatterns(call.state);
  call.succeed();
}

// Gives the colours as stored, even while the mode byte swaps them in the patterns.
void getColours(DriverCall& call) {
  call.succeed(CpuRegisters::word(call.state.byte(Foreground), call.state.byte(Background)));
}

void setColours(DriverCall& call) {
  call.state.setByte(Background, call.r.al() & 3);
  call.state.setByte(Foreground, call.r.ah() & 3);
  refreshColourPatterns(call.state);
  call.succeed();
}

void resetState(DriverCall& call) {
  // The cursor is erased before CursorOn is cleared, while the state block still tells whether it
  // was on.
  eraseCursor(call);
  call.state.setFlag(flag::Opaque, true);
  call.state.setByte(SectionDepth, 0);
  call.state.setByte(CursorOn, 0);
  call.state.setByte(BlinkCountdown, kBlinkStart);
  drawPointer(call);
  call.succeed();
}

void takeBackX(DriverCall& call) { takeBack(call, Axis::X); }
void takeBackY(DriverCall& call) { takeBack(call, Axis::Y); }
void logicalX(DriverCall& call) { toDeviceOnly(call, Axis::X); }
void logicalY(DriverCall& call) { toDeviceOnly(call, Axis::Y); }
// A step of 0 still changes the value: it comes back scaled, rounded down and wrapped into the
// extent.
void logicalXBack(DriverCall& call) { deviceAndBack(call, Axis::X, 0); }
void logicalYBack(DriverCall& call) { deviceAndBack(call, Axis::Y, 0); }
void deviceXPlusOne(DriverCall& call) { deviceAndBack(call, Axis::X, 1); }
void deviceYPlusOne(DriverCall& call) { deviceAndBack(call, Axis::Y, 1); }
void deviceXMinusOne(DriverCall& call) { deviceAndBack(call, Axis::X, -1); }
void deviceYMinusOne(DriverCall& call) { deviceAndBack(call, Axis::Y, -1); }
void deviceXPlusBx(DriverCall& call) { deviceAndBack(call, Axis::X, bx(call)); }
void deviceYPlusBx(DriverCall& call) { deviceAndBack(call, Axis::Y, bx(call)); }
void deviceXMinusBx(DriverCall& call) { deviceAndBack(call, Axis::X, -bx(call)); }
void deviceYMinusBx(DriverCall& call) { deviceAndBack(call, Axis::Y, -bx(call)); }

}  // namespace kestril::ptvdk
