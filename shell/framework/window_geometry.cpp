#include "shell/framework/window_geometry.h"

#include <algorithm>

#include "shell/framework/window.h"

namespace kestril {

namespace {

// A title bar and frame around the client area: the client area lies this
// far in from the outer corner, and the outer rectangle is this much larger.
constexpr int kTitledLeft = kFrameInset + kPixelWidthUnits;
constexpr int kTitledTop = kTitleBarHeight + 4 * kPixelHeightUnits;
constexpr int kTitledExtraWidth = 2 * kFrameInset + 3 * kPixelWidthUnits;
constexpr int kTitledExtraHeight = kTitleBarHeight + 7 * kPixelHeightUnits;
constexpr int kWideLeftEdge = 100;

// Moves `frame` by the least amount that brings its outer rectangle onto
// the screen (its top-left corner wins when it is larger than the screen).
void keepOnScreen(WindowFrame& frame) {
  const auto shift = [](int start, int length, int limit) {
    return std::max(0, std::min(start, limit - length)) - start;
  };
  const int dx = shift(frame.outer.x, frame.outer.width, kScreenWidthUnits);
  const int dy = shift(frame.outer.y, frame.outer.height, kScreenHeightUnits);
  frame.outer.x += dx;
  frame.inner.x += dx;
  frame.outer.y += dy;
  frame.inner.y += dy;
}

}  // namespace

WindowFrame windowFrame(const Rect& given, bool titled, std::uint8_t flags, int fieldsBottom) {
  WindowFrame frame{given, given, 0};
  if (titled) {
    frame.inner.x += kTitledLeft;
    frame.inner.y += kTitledTop;
    frame.outer = {given.x, given.y, given.width + kTitledExtraWidth, given.height + kTitledExtraHeight};
  } else if (flags & windowflag::ThinFrame) {
    frame.outer = {given.x - kPixelWidthUnits, given.y - kPixelHeightUnits, given.width + 2 * kPixelWidthUnits,
                   given.height + 2 * kPixelHeightUnits};
  }
  if (flags & windowflag::WideLeftEdge) {
    frame.outer.x -= kWideLeftEdge;
    frame.outer.width += kWideLeftEdge;
  }
  // Fields that reach below the client area make the window taller; this
  // comes before keeping it on the screen so that the enlarged window fits.
  frame.extraHeight = std::max(0, fieldsBottom - frame.inner.height);
  frame.inner.height += frame.extraHeight;
  frame.outer.height += frame.extraHeight;
  keepOnScreen(frame);
  return frame;
}

Rect titledRectAtCell(int column, int row, int columns, int rows) {
  return {column * kUnitsPerColumn - kTitledLeft, row * kUnitsPerRow - kTitledTop, columns * kUnitsPerColumn,
          rows * kUnitsPerRow};
}

Rect givenRectFor(const Rect& outer, bool titled) {
  if (titled) return {outer.x, outer.y, outer.width - kTitledExtraWidth, outer.height - kTitledExtraHeight};
  return {outer.x + kPixelWidthUnits, outer.y + kPixelHeightUnits, outer.width - 2 * kPixelWidthUnits,
          outer.height - 2 * kPixelHeightUnits};
}

}  // namespace kestril
