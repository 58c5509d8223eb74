#pragma once
// The layout of message and status boxes: their size, where each line and
// button goes, and the layout codes inside lines:
// - a tab shares out the free width of the line: from left to right each
//   tab takes (columns still free) / (tabs still to come);
// - "#" followed by a byte n stands for n blanks;
// - a line of a single backslash is a spacer of half a line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/geometry.h"

namespace kestril {

inline constexpr int kButtonWidth = 900;
inline constexpr int kButtonHeight = 220;
inline constexpr int kMessageTextLeft = 100;
// The x or y of messageBoxAt that centres the box on the screen.
inline constexpr int kCentred = 254;

struct MessageLine {
  std::string text;  // the layout codes replaced by blanks; empty for a spacer
  int y = 0;         // from the top of the box
};

struct MessageLayout {
  int width = 0;  // of the whole box, units
  int height = 0;
  std::vector<MessageLine> lines;  // each drawn kMessageTextLeft from the left edge
  std::vector<Rect> buttons;       // relative to the box
};

// Width in columns: tabs count nothing, "#" and its byte count the byte's value.
int lineColumns(std::string_view line);
// The line with its codes replaced, its tabs sharing out `columns` less its width.
std::string expandLine(std::string_view line, int columns);
bool isSpacerLine(std::string_view line);

MessageLayout layoutMessageBox(std::string_view title, const std::vector<std::string>& lines, int buttonCount);

// The box on the screen: at (x, y), or centred on whole cells along each
// axis given as kCentred.
Rect placeBox(const MessageLayout& layout, int x, int y);

}  // namespace kestril
