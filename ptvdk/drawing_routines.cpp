// Lines, points, filled and patterned rectangles, highlighting, clipping.
#include <array>
#include <cstdlib>

#include "ptvdk/sections.h"

namespace kestril::ptvdk {

namespace {

using namespace driverstate;

// A LineColour of FFh means exclusive-or: the pattern becomes all ones and the write mode changes,
// so drawing the same line twice puts the pixels back.
constexpr std::uint8_t kExclusiveOrColour = 0xFF;
// Ceiling for the width setLineAttributes stores, taken after the top bit is dropped: AH = 9Eh
// gives 1Eh, which is 30, and 24 is kept.
constexpr std::uint8_t kMostLineWidth = 24;
// Values of SI for fillPattern. Both lie beyond the 12 patterns of the table, so they cannot
// collide with a pattern number.
constexpr std::uint8_t kCurrentPattern = 0xFF, kNoPattern = 0xFE;

// The dash patterns of the line styles, the first step of a line in the top bit.
constexpr std::array<std::uint8_t, 8> kDashPatterns = {0xFF, 0xFC, 0xAA, 0xE4, 0xF0, 0xEA, 0x88, 0xF6};

// The 8 x 8 fill patterns, top row first: set bits take the foreground.
constexpr std::array<std::array<std::uint8_t, 8>, 12> kFillPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 0: background
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // 1: foreground
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},  // 2: half tone
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},  // 3: quarter tone
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // 4: horizontal lines
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},  // 5: vertical lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // 6: rising diagonals
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // 7: falling diagonals
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // 8: squares
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // 9: diagonal cross
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // 10: sparse dots
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},  // 11: bricks
}};

// Other colours use only their low two bits, so colour 5 draws as colour 1.
std::uint16_t linePatternOf(std::uint8_t colour) {
  return colour == kExclusiveOrColour ? 0xFFFF : colourPattern(static_cast<std::uint8_t>(colour & 3));
}

// Derives the two values drawLine reads from the style and colour bytes. It must run after either
// byte changes, or lines keep their former look. The style wraps at 8: style 10 takes pattern 2,
// AAh.
void refreshLine(View& state) {
  state.setByte(DashPattern, kDashPatterns[state.byte(LineStyle) % kDashPatterns.size()]);
  state.setWord(LinePattern, linePatternOf(state.byte(LineColour)));
}

// One step of a line: the brush, LineWidth pixels wide and as high as
// that is on the screen's tall pixels.
void stamp(DriverCall& call, int x, int y, std::uint16_t pattern, WriteMode mode, const DeviceRect& window) {
  const int width = std::max<int>(1, call.state.byte(LineWidth));
  // The height is about 4/9 of the width, at least one row: width 1 gives 8 / 9 = 0 and so 1,
  // width 9 gives 40 / 9 = 4, width 24 gives 100 / 9 = 11.
  const int height = std::max(1, (width * 4 + 4) / 9);
  // Right and bottom are exclusive. A width of 4 at x = 10 covers pixels 8 to 11, so an even brush
  // reaches one pixel further left than right.
  const DeviceRect brush{x - width / 2, y - height / 2, x - width / 2 + width, y - height / 2 + height};
  call.screen.fill(intersect(brush, window), pattern, mode);
}

// A line between device points in the line attributes, clipped to the window.
void drawLine(DriverCall& call, int x0, int y0, int x1, int y1) {
  const DeviceRect window = windowOf(call);
  const std::uint8_t dashes = call.state.byte(DashPattern);
  const std::uint16_t pattern = call.state.word(LinePattern);
  const WriteMode mode =
      call.state.byte(LineColour) == kExclusiveOrColour ? WriteMode::ExclusiveOr : WriteMode::Replace;
  // Colours 0 to 3 fill the gaps between dashes, in replace mode even when the line itself is
  // exclusive-or. From 4 up the gaps are left untouched.
  const std::uint8_t gapColour = call.state.byte(SecondLineColour);
  // Integer line stepping: dx is kept positive and dy negative, and error tells which axis is due
  // to move next.
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy, step = 0;
  for (;;) {
    // Step 0 tests the top bit and the pattern repeats every 8 steps: F0h draws steps 0 to 3 and
    // leaves 4 to 7 as a gap. Steps are counted, not length, so dashes on a diagonal come out
    // longer.
    if ((dashes >> (7 - step % 8) & 1) != 0)
      stamp(call, x0, y0, pattern, mode, window);
    else if (gapColour < 4)
      stamp(call, x0, y0, colourPattern(gapColour), WriteMode::Replace, window);
    // Tested after the stamp, so both end points belong to the line and a line of no length still
    // gets one step.
    if (x0 == x1 && y0 == y1) break;
    ++step;
    // Taken once before error changes, because both tests below must judge the same value; when
    // both hold, the step is diagonal. From (0,0) to (3,1) the error starts at 2 and the points
    // are (0,0), (1,0), (2,1), (3,1).
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x0 += sx;
    }
    if (doubled <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

std::optional<std::pair<int, int>> devicePoint(const DriverCall& call, std::uint16_t x, std::uint16_t y) {
  const Coordinates coordinates = call.coordinates();
  // Registers hold signed coordinates, so FFFFh is -1. If either axis fails to convert there is no
  // point, and the callers refuse before drawing.
  const auto dx = coordinates.toDevice(Axis::X, static_cast<std::int16_t>(x));
  const auto dy = coordinates.toDevice(Axis::Y, static_cast<std::int16_t>(y));
  if (!dx || !dy) return std::nullopt;
  return std::pair{*dx, *dy};
}

// The rectangle of AX, BX, CX, DX in device pixels, clipped to the window.
std::optional<DeviceRect> clippedRect(const DriverCall& call) {
  const auto rect =
      call.coordinates().toDevice(static_cast<std::int16_t>(call.r.ax), static_cast<std::int16_t>(call.r.bx),
                                  static_cast<std::int16_t>(call.r.cx), static_cast<std::int16_t>(call.r.dx));
  // Nothing is returned only when the conversion fails. Lying outside the window is not a failure
  // here; that is left to the clipping.
  if (!rect) return std::nullopt;
  return intersect(*rect, windowOf(call));
}

}  // namespace

// The coordinates are device pixels already, so there is no conversion that could fail and no
// refusal. End points may lie outside the window, since each stamp is clipped on its own.
void lineDevice(DriverCall& call) {
  drawLine(call, static_cast<std::int16_t>(call.r.ax), static_cast<std::int16_t>(call.r.bx),
           static_cast<std::int16_t>(call.r.cx), static_cast<std::int16_t>(call.r.dx));
  call.succeed();
}

void lineLogical(DriverCall& call) {
  const auto from = devicePoint(call, call.r.ax, call.r.bx), to = devicePoint(call, call.r.cx, call.r.dx);
  if (!from || !to) return call.refuse();
  drawLine(call, from->first, from->second, to->first, to->second);
  call.succeed();
}

void lineRefreshed(DriverCall& call) {
  // Needed when LineStyle or LineColour was written straight into the state block, since
  // lineLogical uses the derived values as they stand.
  refreshLine(call.state);
  lineLogical(call);
}

void plotPoint(DriverCall& call) {
  const auto at = devicePoint(call, call.r.ax, call.r.bx);
  if (!at) return call.refuse();
  const WriteMode mode =
      call.state.byte(LineColour) == kExclusiveOrColour ? WriteMode::ExclusiveOr : WriteMode::Replace;
  // One pixel whatever LineWidth and the dash pattern say.
  call.screen.fill(intersect({at->first, at->second, at->first + 1, at->second + 1}, windowOf(call)),
                   call.state.word(LinePattern), mode);
  call.succeed();
}

void fillBackground(DriverCall& call) {
  const auto rect = clippedRect(call);
  if (!rect) return call.refuse();
  call.screen.fill(*rect, call.state.word(BackgroundPattern), WriteMode::Replace);
  call.succeed();
}

void eraseWindow(DriverCall& call) {
  call.screen.fill(windowOf(call), call.state.word(BackgroundPattern), WriteMode::Replace);
  call.succeed();
}

void fillPattern(DriverCall& call) {
  std::uint16_t number = call.r.si;
  // Answered before the rectangle is looked at, so even coordinates that cannot be converted
  // succeed here.
  if (number == kNoPattern) return call.succeed();
  if (number == kCurrentPattern) number = call.state.byte(FillPattern);
  const auto rect = clippedRect(call);
  // The range check comes after the substitution, so it also covers a number taken from the state
  // block.
  if (number >= kFillPatterns.size() || !rect) return call.refuse();
  call.screen.fillPattern(*rect, kFillPatterns[number], call.state.word(ForegroundPattern),
                          call.state.word(BackgroundPattern));
  call.succeed();
}

void highlight(DriverCall& call) {
  const auto rect = clippedRect(call);
  if (!rect) return call.refuse();
  // Exclusive-or makes a second call with the same rectangle and pattern remove the highlight.
  call.screen.fill(*rect, call.state.word(HighlightPattern), WriteMode::ExclusiveOr);
  call.succeed();
}

// Draws nothing: the clipped rectangle goes back as left in AX, top in BX, width in CX and height
// in DX.
void clipRect(DriverCall& call) {
  const auto rect = clippedRect(call);
  if (!rect) return call.refuse();
  call.r.bx = toRegister(rect->top);
  call.r.cx = toRegister(rect->width());
  call.r.dx = toRegister(rect->height());
  call.succeed(toRegister(rect->left));
}

void getLineAttributes(DriverCall& call) {
  // The first argument of word is the high byte, so the registers come back in the layout
  // setLineAttributes takes.
  call.r.bx = CpuRegisters::word(call.state.byte(SecondLineColour), call.state.byte(LineColour));
  call.succeed(CpuRegisters::word(call.state.byte(LineWidth), call.state.byte(LineStyle)));
}

void setLineAttributes(DriverCall& call) {
  call.state.setByte(LineStyle, call.r.al());
  call.state.setByte(LineWidth, std::min<std::uint8_t>(call.r.ah() & 0x7F, kMostLineWidth));
  call.state.setByte(LineColour, call.r.bl());
  call.state.setByte(SecondLineColour, call.r.bh());
  refreshLine(call.state);
  call.succeed();
}

void getFillPattern(DriverCall& call) { call.succeed(call.state.byte(FillPattern)); }

void setFillPattern(DriverCall& call) {
  // The whole of AX is compared, so 0102h is refused rather than stored as pattern 2.
  if (call.r.ax >= kFillPatterns.size()) return call.refuse();
  call.state.setByte(FillPattern, call.r.al());
  call.succeed();
}

}  // namespace kestril::ptvdk
