/*
 * Draws text under a temporary attribute and fits text to a column count.
 */
#include "shell/framework/draw_text.h"

#include <algorithm>

namespace kestril {

void drawTextAt(Desktop& desktop, int x, int y, std::string_view text, std::uint8_t attributes) {
  const std::uint8_t previous = desktop.textAttribute();
  desktop.setTextAttribute(attributes);
  desktop.moveTo(x, y);
  desktop.drawString(text);
  desktop.setTextAttribute(previous);
}

std::string fitText(std::string_view text, int columns) {
  // A negative count becomes 0 before the cast, which would otherwise make it huge. "Rent" gives
  // "Re" for 2 and gains two blanks for 6.
  std::string fitted(text.substr(0, static_cast<std::size_t>(std::max(0, columns))));
  fitted.resize(static_cast<std::size_t>(std::max(0, columns)), ' ');
  return fitted;
}

}  // namespace kestril
