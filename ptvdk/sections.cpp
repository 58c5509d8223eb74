/*
 * Keeps the mouse pointer and text cursor out of the way while drawing goes on. beginSection and
 * endSection count nesting in the state block, and only the outermost pair touches the screen. The
 * pointer is restored from pixels saved in the work area, the cursor by a second exclusive-or.
 * PointerDrawn and CursorShown record what is on the screen now, apart from whether it is wanted,
 * so both must change together with the pixels.
 */
#include "ptvdk/sections.h"

namespace kestril::ptvdk {

namespace {

using namespace driverstate;

// A pointer row holds six bytes of the mask ANDed with the screen, then six of the mask XORed onto
// it.
constexpr std::size_t kRowBytes = 12;
constexpr int kCursorTopRow = 6, kCellPixels = 8;

// Searches from the end of the list, so where regions overlap the later one wins; outside them all
// the default applies.
const PointerImage& currentPointer(const DriverData& data) {
  if (data.regionsOn) {
    for (auto region = data.regions.rbegin(); region != data.regions.rend(); ++region) {
      const DeviceRect& r = region->rect;
      if (data.pointerX >= r.left && data.pointerX < r.right && data.pointerY >= r.top && data.pointerY < r.bottom)
        return region->pointer;
    }
  }
  return data.defaultPointer;
}

std::uint8_t maskColour(const PointerImage& pointer, std::size_t at, int x) {
  const int bit = 7 - x % 8;
  return static_cast<std::uint8_t>((pointer.image[at] >> bit & 1) | (pointer.image[at + 1] >> bit & 1) << 1);
}

// One byte per pointer pixel, row by row, not packed as on the screen.
std::span<std::uint8_t> saveUnder(DriverCall& call) {
  return call.bus.memory(call.data.workArea, 0, static_cast<std::size_t>(kPointerWidth * kPointerHeight));
}

}  // namespace

DeviceRect windowOf(const DriverCall& call) {
  const DeviceRect window{call.state.signedWord(WindowLeft), call.state.signedWord(WindowTop),
                          call.state.signedWord(WindowLeft) + call.state.signedWord(WindowWidth),
                          call.state.signedWord(WindowTop) + call.state.signedWord(WindowHeight)};
  return intersect(window, call.screen.bounds());
}

std::optional<std::pair<int, int>> textPixel(const DriverCall& call) {
  const Coordinates coordinates = call.coordinates();
  const auto x = coordinates.toDevice(Axis::X, call.state.signedWord(TextX));
  const auto y = coordinates.toDevice(Axis::Y, call.state.signedWord(TextY));
  if (!x || !y) return std::nullopt;
  return std::pair{*x, *y};
}

void drawPointer(DriverCall& call) {
  DriverData& data = call.data;
  const auto under = saveUnder(call);
  if (data.pointerDrawn || !data.pointerWanted || under.empty()) return;
  const PointerImage& pointer = currentPointer(data);
  // The drawn corner is kept because pointerX and pointerY may change before erasePointer needs
  // the old place.
  data.drawnLeft = data.pointerX - pointer.hotX;
  data.drawnTop = data.pointerY - pointer.hotY;
  for (int y = 0; y < kPointerHeight; ++y) {
    for (int x = 0; x < kPointerWidth; ++x) {
      const int sx = data.drawnLeft + x, sy = data.drawnTop + y;
      // Off the screen pixel gives 0 and setPixel writes nothing, so a pointer hanging over an
      // edge needs no clipping here.
      const std::uint8_t screen = call.screen.pixel(sx, sy);
      under[static_cast<std::size_t>(y * kPointerWidth + x)] = screen;
      const std::size_t row = static_cast<std::size_t>(y) * kRowBytes + static_cast<std::size_t>(x / 8) * 2;
      // AND mask 3 with XOR mask 0 keeps the screen, and AND mask 0 shows the XOR colour alone.
      // Screen 2 with masks 3 and 1 gives 3.
      const std::uint8_t shown =
          static_cast<std::uint8_t>((screen & maskColour(pointer, row, x)) ^ maskColour(pointer, row + 6, x));
      call.screen.setPixel(sx, sy, shown, WriteMode::Replace);
    }
  }
  data.pointerDrawn = true;
}

void erasePointer(DriverCall& call) {
  DriverData& data = call.data;
  const auto under = saveUnder(call);
  if (!data.pointerDrawn || under.empty()) return;
  for (int y = 0; y < kPointerHeight; ++y)
    for (int x = 0; x < kPointerWidth; ++x)
      call.screen.setPixel(data.drawnLeft + x, data.drawnTop + y,
                           under[static_cast<std::size_t>(y * kPointerWidth + x)], WriteMode::Replace);
  data.pointerDrawn = false;
}

void toggleCursor(DriverCall& call) {
  const auto at = textPixel(call);
  if (!at) return;
  const DeviceRect underline{at->first, at->second + kCursorTopRow, at->first + kCellPixels, at->second + kCellPixels};
  // The second call restores the pixels only if text position and window are the same as at the
  // first. Colour 1 becomes 2 and then 1 again.
  call.screen.fill(intersect(underline, windowOf(call)), 0xFFFF, WriteMode::ExclusiveOr);
  call.state.setByte(CursorShown, call.state.byte(CursorShown) ? 0 : 1);
}

void eraseCursor(DriverCall& call) {
  if (call.state.byte(CursorShown)) toggleCursor(call);
}

void beginSection(DriverCall& call) {
  const std::uint8_t depth = call.state.byte(SectionDepth);
  if (depth == 0) {
    // The pointer goes first because it was drawn last: what it saved may include the cursor.
    // endSection puts them back in the opposite order.
    erasePointer(call);
    eraseCursor(call);
  }
  // The depth stops at 255, since wrapping to 0 would make an inner section look like the
  // outermost.
  if (depth < 0xFF) call.state.setByte(SectionDepth, static_cast<std::uint8_t>(depth + 1));
}

void endSection(DriverCall& call) {
  const std::uint8_t depth = call.state.byte(SectionDepth);
  if (depth == 0) return;
  call.state.setByte(SectionDepth, static_cast<std::uint8_t>(depth - 1));
  if (depth > 1) return;
  if (call.state.byte(CursorOn)) {
    if (!call.state.byte(CursorShown)) toggleCursor(call);
    call.state.setByte(BlinkCountdown, kBlinkStart);
  }
  drawPointer(call);
}

}  // namespace kestril::ptvdk
