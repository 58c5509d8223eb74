/*
 * Draws boxes by composing strings of box-drawing characters and writing them through the screen
 * buffer's clipped text output. A titled box is built in layers, background first, then the frame,
 * then the title over the top line, and each layer overwrites the one before. Text output leaves a
 * cell's surface alone, so the surface set by the background fill survives the later layers.
 */
#include "platform/machine/screen_drawing.h"

#include <algorithm>
#include <string>

namespace kestril {
namespace {

struct FrameGlyphs {
  char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
};
// Code page 437 box-drawing characters.
constexpr FrameGlyphs kThinFrame{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
constexpr FrameGlyphs kDoubleFrame{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};
constexpr char kThinTeeLeft = '\xC3', kThinTeeRight = '\xB4';

}  // namespace

void drawFrameCells(ScreenBuffer& screen, const CellRect& outer, bool thin, std::uint8_t attributes,
                    const CellRect& clip) {
  // The top and bottom lines hold columns - 2 inner characters; a smaller block would make that
  // count negative and, as a size_t, enormous.
  if (outer.columns < 2 || outer.rows < 2) return;
  const FrameGlyphs& g = thin ? kThinFrame : kDoubleFrame;
  const CellRect limit = intersect(clip, kWholeScreen);
  const int right = outer.column + outer.columns - 1, bottom = outer.row + outer.rows - 1;
  const std::string inner(static_cast<std::size_t>(outer.columns - 2), g.horizontal);
  screen.put(outer.column, outer.row, std::string(1, g.topLeft) + inner + g.topRight, attributes, limit);
  screen.put(outer.column, bottom, std::string(1, g.bottomLeft) + inner + g.bottomRight, attributes, limit);
  // The corner rows are already complete, so the sides run strictly between them; a frame two rows
  // high gets none.
  for (int row = outer.row + 1; row < bottom; ++row) {
    screen.put(outer.column, row, std::string(1, g.vertical), attributes, limit);
    screen.put(right, row, std::string(1, g.vertical), attributes, limit);
  }
}

void drawFrameSeparator(ScreenBuffer& screen, const CellRect& outer, int row) {
  // Same guard as for frames. `row` is not compared with the rows of `outer`, so the caller picks
  // one inside it.
  if (outer.columns < 2) return;
  const std::string line = std::string(1, kThinTeeLeft) +
                           std::string(static_cast<std::size_t>(outer.columns - 2), kThinFrame.horizontal) +
                           kThinTeeRight;
  screen.put(outer.column, row, line, attr::Normal, kWholeScreen);
}

void drawTitledBox(ScreenBuffer& screen, const CellRect& box, std::string_view title) {
  // Must come first, as it would wipe out the frame and title.
  screen.fill(intersect(box, kWholeScreen), Cell{' ', attr::Normal, Surface::Dialog});
  drawFrameCells(screen, box, false, attr::Normal);
  if (title.empty()) return;
  const std::string shown = " " + std::string(title) + " ";
  // In a box 40 wide, "Disk" becomes 6 characters with its spaces and starts (40 - 6) / 2 = 17
  // columns in. A title too long to centre starts just after the left corner and is cut at the
  // box's edge.
  const int column = box.column + std::max(1, (box.columns - static_cast<int>(shown.size())) / 2);
  screen.put(column, box.row, shown, attr::Emphasis, intersect(box, kWholeScreen));
}

CellRect centredBox(int columns, int rows) {
  // Cutting the size to the screen first keeps the corner from going negative. A 40 x 10 box lands
  // at column 20, row 7, the odd spare row going below.
  const int width = std::min(columns, kScreenColumns), height = std::min(rows, kScreenRows);
  return {(kScreenColumns - width) / 2, (kScreenRows - height) / 2, width, height};
}

void setAttributes(ScreenBuffer& screen, const CellRect& area, std::uint8_t attributes) {
  const CellRect cells = intersect(area, kWholeScreen);
  for (int row = cells.row; row < cells.row + cells.rows; ++row)
    for (int column = cells.column; column < cells.column + cells.columns; ++column)
      screen.at(column, row).attributes = attributes;
}

}  // namespace kestril
