#pragma once
// A graphics picture shown in the 80 x 25 cells of a terminal with braille
// characters: each cell covers the pixels of one 8 x 8 text cell of the
// 640-pixel screen (4 x 8 at 320 pixels), each of its 2 x 4 dots a block
// of 4 x 2 pixels (2 x 2).
#include <cstdint>
#include <vector>

#include "platform/machine/graphics_picture.h"

namespace kestril {

struct BrailleCell {
  char32_t glyph = U' ';
  std::uint8_t foreground = 0, background = 0;  // display colours 0-15
  friend bool operator==(const BrailleCell&, const BrailleCell&) = default;
};

// Row by row, kScreenColumns x kScreenRows cells. A cell's background is
// its most common colour; a dot is raised where its block holds another
// colour, and the dots take the most common of the other colours. A cell
// of one colour shows a blank.
std::vector<BrailleCell> brailleView(const GraphicsPicture& picture);

}  // namespace kestril
