#pragma once
// Where a window lies: its client area and its outer rectangle from the
// rectangle its creator gives, its title and its flags.
#include <cstdint>

#include "platform/machine/geometry.h"

namespace kestril {

inline constexpr int kTitleBarHeight = 220;
inline constexpr int kFrameInset = 50;

struct WindowFrame {
  Rect inner;
  Rect outer;
  int extraHeight = 0;
};

// `given` is the window's rectangle in screen units; `fieldsBottom` is how
// far down (from the client area's top) its form's fields reach. The outer
// rectangle is kept on the screen, moving the client area with it.
WindowFrame windowFrame(const Rect& given, bool titled, std::uint8_t flags, int fieldsBottom);

// The rectangle to give windowFrame for a window whose outer rectangle is
// to be `outer`: titled, or untitled with a thin frame.
Rect givenRectFor(const Rect& outer, bool titled);

// The rectangle to give a titled window of `columns` by `rows` cells whose
// client area begins at cell (`column`, `row`), so that every row and
// column drawn in it lies on whole cells.
Rect titledRectAtCell(int column, int row, int columns, int rows);

}  // namespace kestril
