/*
 * Reduces a graphics picture to one braille character and two colours per terminal cell. Each
 * cell's pixels are counted by colour to pick background and foreground, then its eight blocks are
 * tested against the background to decide the dots. Colour values index a table of 16, so the
 * picture must hold only 0 to 15.
 */
#include "platform/terminal/braille_view.h"

#include <algorithm>
#include <array>

#include "platform/machine/geometry.h"

namespace kestril {

namespace {

constexpr char32_t kBrailleBlank = 0x2800;
// The bit of each dot: column 0 rows 0-3, then column 1 rows 0-3.
constexpr std::array<std::array<int, 4>, 2> kDotBits = {{{0, 1, 2, 6}, {3, 4, 5, 7}}};

struct CellArea {
  int left, top, width, height;  // in pixels
};

// Ties go to the lower colour number. When no colour but `except` occurs, `except` itself comes
// back, which is how cellOf recognises a cell of one colour; -1 excludes nothing.
std::uint8_t mostCommon(const std::array<int, 16>& counts, int except) {
  int best = -1;
  for (int colour = 0; colour < 16; ++colour)
    if (colour != except && counts[colour] > 0 && (best < 0 || counts[colour] > counts[best])) best = colour;
  return static_cast<std::uint8_t>(best < 0 ? except : best);
}

BrailleCell cellOf(const GraphicsPicture& picture, const CellArea& area) {
  std::array<int, 16> counts{};
  for (int y = area.top; y < area.top + area.height; ++y)
    for (int x = area.left; x < area.left + area.width; ++x)
      ++counts[picture.colours[static_cast<std::size_t>(y * picture.width + x)]];
  BrailleCell cell;
  cell.background = mostCommon(counts, -1);
  cell.foreground = mostCommon(counts, cell.background);
  if (cell.foreground == cell.background) return cell;
  const int dotWidth = area.width / 2, dotHeight = area.height / 4;
  int bits = 0;
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 4; ++row) {
      // One differing pixel raises the dot and ends the search, so thin lines stay visible.
      bool raised = false;
      for (int y = 0; y < dotHeight && !raised; ++y)
        for (int x = 0; x < dotWidth && !raised; ++x)
          raised = picture.colours[static_cast<std::size_t>((area.top + row * dotHeight + y) * picture.width +
                                                            area.left + column * dotWidth + x)] != cell.background;
      // The right column's top dot has bit 3, so alone it gives 0x2800 + 8 = U+2808.
      if (raised) bits |= 1 << kDotBits[column][row];
    }
  }
  cell.glyph = kBrailleBlank + static_cast<char32_t>(bits);
  return cell;
}

}  // namespace

std::vector<BrailleCell> brailleView(const GraphicsPicture& picture) {
  // A 640 x 200 picture gives cells of 8 x 8 pixels. The division rounds down, so pixels left over
  // at the right and bottom are not shown.
  const int cellWidth = picture.width / kScreenColumns, cellHeight = picture.height / kScreenRows;
  std::vector<BrailleCell> cells;
  cells.reserve(kScreenColumns * kScreenRows);
  for (int row = 0; row < kScreenRows; ++row)
    for (int column = 0; column < kScreenColumns; ++column)
      cells.push_back(cellOf(picture, {column * cellWidth, row * cellHeight, cellWidth, cellHeight}));
  return cells;
}

}  // namespace kestril
