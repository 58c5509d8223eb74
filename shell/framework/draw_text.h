#pragma once
// Small drawing helpers over the desktop's move-and-draw operations.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/desktop/desktop.h"

namespace kestril {

// Draws `text` at (x, y) with `attributes`, leaving the desktop's text
// attribute as it was.
void drawTextAt(Desktop& desktop, int x, int y, std::string_view text, std::uint8_t attributes = attr::Normal);

// `text` cut or padded with blanks to exactly `columns` characters.
std::string fitText(std::string_view text, int columns);

}  // namespace kestril
