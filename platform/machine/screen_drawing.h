#pragma once
// Cell-level drawing of boxes on a screen buffer (the desktop's furniture,
// the terminal's dialogs): frames of
// box-drawing characters, titled boxes, highlighting. Everything is
// clipped to the screen.
#include <cstdint>
#include <string_view>

#include "platform/machine/geometry.h"
#include "platform/machine/screen.h"

namespace kestril {

// A frame along the border cells of `outer`: single lines when thin,
// double lines otherwise. Nothing is drawn for a block narrower or lower
// than two cells.
void drawFrameCells(ScreenBuffer& screen, const CellRect& outer, bool thin, std::uint8_t attributes,
                    const CellRect& clip = kWholeScreen);

// A thin frame's line across it at `row`, joined to its sides.
void drawFrameSeparator(ScreenBuffer& screen, const CellRect& outer, int row);

// Blanks `box` as a dialog's, frames it with double lines and centres
// " title " on the top line (no title when it is empty).
void drawTitledBox(ScreenBuffer& screen, const CellRect& box, std::string_view title);

// A block of the given size in the middle of the screen.
CellRect centredBox(int columns, int rows);

// Gives every cell of `area` the attributes, keeping the characters.
void setAttributes(ScreenBuffer& screen, const CellRect& area, std::uint8_t attributes);

}  // namespace kestril
