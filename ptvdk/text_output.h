#pragma once
// Text at the text position: 8 x 8 characters from the BIOS's graphics
// character tables, a cell being 100 logical units wide and 220 high.
#include "ptvdk/driver_call.h"

namespace kestril::ptvdk {

inline constexpr int kCellWidthUnits = 100;
inline constexpr int kCellHeightUnits = 220;
inline constexpr int kCellPixels = 8;

// Draws `c` at the text position in the current colours (the background
// too under the opaque flag), clipped to the window, and moves the
// position on by one cell. False, drawing nothing, while a scale is
// undefined.
bool writeOne(DriverCall& call, std::uint8_t c);

// Sets the text position (logical) and its screen address.
void moveText(DriverCall& call, int x, int y);

// Fills `area` (clipped to the window) with the background colour when
// the opaque flag is set.
void eraseUnderOpaque(DriverCall& call, const DeviceRect& area);

// Moves the window's contents up by one text line, erasing the bottom
// line under the opaque flag.
void scrollTextLine(DriverCall& call);

}  // namespace kestril::ptvdk
