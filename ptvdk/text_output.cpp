/*
 * Draws characters pixel by pixel from 8 x 8 glyph tables and keeps the text position up to date.
 * The position is stored in logical units and converted by textPixel on each use, while drawing is
 * clipped to windowOf. writeOne ends by calling moveText, so consecutive calls write along a line,
 * but wrapping is left to the caller.
 */
#include "ptvdk/text_output.h"

#include "platform/machine/graphics_picture.h"
#include "ptvdk/sections.h"

namespace kestril::ptvdk {

namespace {

using namespace driverstate;

constexpr std::uint16_t kNoAddress = 0xFFFF;

// Uses the saved font addresses while data.open is set, otherwise reads interrupt vector 44h for
// characters below 128 and 1Fh for the rest. A vector holds its offset first, then its segment.
FarAddress glyphTable(DriverCall& call, bool high) {
  if (call.data.open) return high ? call.data.savedFontHigh : call.data.savedFontLow;
  const std::uint16_t vector = high ? 0x1F * 4 : 0x44 * 4;
  const auto word = [&](std::uint16_t at) {
    return static_cast<std::uint16_t>(call.bus.readByte(0, at) |
                                      call.bus.readByte(0, static_cast<std::uint16_t>(at + 1)) << 8);
  };
  return {word(static_cast<std::uint16_t>(vector + 2)), word(vector)};
}

}  // namespace

void moveText(DriverCall& call, int x, int y) {
  call.state.setWord(TextX, toRegister(x));
  call.state.setWord(TextY, toRegister(y));
  const auto at = textPixel(call);
  const bool onScreen =
      at && at->first >= 0 && at->first < kLayoutWidth && at->second >= 0 && at->second < kScreenHeight;
  // FFFFh marks a position that cannot be converted or lies outside 640 x 200.
  call.state.setWord(TextAddress,
                     onScreen ? static_cast<std::uint16_t>(graphicsWordOffset(at->first, at->second)) : kNoAddress);
}

bool writeOne(DriverCall& call, std::uint8_t c) {
  const auto at = textPixel(call);
  if (!at) return false;
  const FarAddress table = glyphTable(call, c >= 128);
  const DeviceRect window = windowOf(call);
  const std::uint16_t foreground = call.state.word(ForegroundPattern), background = call.state.word(BackgroundPattern);
  const bool opaque = call.state.hasFlag(flag::Opaque);
  for (int row = 0; row < kCellPixels; ++row) {
    const std::uint8_t bits =
        call.bus.readByte(table.segment, static_cast<std::uint16_t>(table.offset + (c & 0x7F) * kCellPixels + row));
    for (int column = 0; column < kCellPixels; ++column) {
      const bool set = (bits >> (7 - column) & 1) != 0;
      // Without the opaque flag, clear bits let the old screen show through.
      if (!set && !opaque) continue;
      const int x = at->first + column, y = at->second + row;
      call.screen.fill(intersect({x, y, x + 1, y + 1}, window), set ? foreground : background, WriteMode::Replace);
    }
  }
  // The position moves on even when clipping hid the whole character.
  moveText(call, call.state.signedWord(TextX) + kCellWidthUnits, call.state.signedWord(TextY));
  return true;
}

void eraseUnderOpaque(DriverCall& call, const DeviceRect& area) {
  if (!call.state.hasFlag(flag::Opaque)) return;
  call.screen.fill(intersect(area, windowOf(call)), call.state.word(BackgroundPattern), WriteMode::Replace);
}

void scrollTextLine(DriverCall& call) {
  const DeviceRect window = windowOf(call);
  call.screen.move(window, 0, -kCellPixels);
  eraseUnderOpaque(call, {window.left, window.bottom - kCellPixels, window.right, window.bottom});
}

}  // namespace kestril::ptvdk
