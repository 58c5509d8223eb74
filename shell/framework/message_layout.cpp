/*
 * Turns a title, lines and a button count into a box size and positions, without drawing anything.
 * Lines are measured first, because the widest one, the title or the button row sets the width.
 * That width then fixes how many blanks the tabs of each line receive. Heights add up from top to
 * bottom, and the finished box is placed on the screen in a separate step.
 */
#include "shell/framework/message_layout.h"

#include <algorithm>

#include "platform/desktop/desktop.h"

namespace kestril {

namespace {

constexpr int kTitleRoom = 8;       // columns beside the title
constexpr int kButtonPitch = 1100;  // from one button's left edge to the next
constexpr int kSpacerHeight = kUnitsPerRow / 2;

// Calls `blanks(n)` for each "#" code and `text(c)` for each other
// character except tabs, which call `tab()`.
template <typename Blanks, typename Text, typename Tab>
void walkLine(std::string_view line, Blanks blanks, Text text, Tab tab) {
  // The byte after the escape is skipped as text and read unsigned, so counts above 127 stay
  // positive. An escape that ends the line has no count and passes as an ordinary character.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == kTabEscape && i + 1 < line.size())
      blanks(static_cast<unsigned char>(line[++i]));
    else if (line[i] == '\t')
      tab();
    else
      text(line[i]);
  }
}

int snapDown(int units, int step) { return units / step * step; }

std::vector<Rect> buttonRow(int boxWidth, int top, int count) {
  std::vector<Rect> buttons;
  // The last button adds its width, not a full pitch: two buttons take 900 + 1100 = 2000 units. In
  // the least box width for two, 2600, that leaves 300 on each side before snapping.
  const int rowWidth = kButtonWidth + (count - 1) * kButtonPitch;
  const int left = snapDown((boxWidth - rowWidth) / 2, kUnitsPerColumn);
  for (int i = 0; i < count; ++i) buttons.push_back({left + i * kButtonPitch, top, kButtonWidth, kButtonHeight});
  return buttons;
}

}  // namespace

int lineColumns(std::string_view line) {
  int columns = 0;
  walkLine(
      line, [&](int n) { columns += n; }, [&](char) { ++columns; }, [] {});
  return columns;
}

std::string expandLine(std::string_view line, int columns) {
  // A line already wider than `columns` leaves nothing to share, so its tabs vanish; the text
  // itself is not cut.
  int free = std::max(0, columns - lineColumns(line));
  int tabsLeft = static_cast<int>(std::count(line.begin(), line.end(), '\t'));
  std::string expanded;
  walkLine(
      line, [&](int n) { expanded.append(static_cast<std::size_t>(n), ' '); }, [&](char c) { expanded += c; },
      [&] {
        // Dividing by the tabs still to come hands out every column despite rounding: 10 free
        // columns over three tabs give 3, 3 and 4.
        const int share = free / tabsLeft--;
        expanded.append(static_cast<std::size_t>(share), ' ');
        free -= share;
      });
  return expanded;
}

bool isSpacerLine(std::string_view line) { return line == "\\"; }

MessageLayout layoutMessageBox(std::string_view title, const std::vector<std::string>& lines, int buttonCount) {
  MessageLayout layout;
  // The title is measured by its plain length; layout codes have no meaning in it.
  int widest = static_cast<int>(title.size()) + kTitleRoom;
  for (const std::string& line : lines) widest = std::max(widest, lineColumns(line));
  layout.width = columnToUnits(widest) + 2 * kUnitsPerColumn;
  if (buttonCount > 0) layout.width = std::max(layout.width, 1000 * buttonCount + 600);
  layout.width = std::min(layout.width, kScreenWidthUnits);

  const int textColumns = (layout.width - 2 * kUnitsPerColumn) / kUnitsPerColumn;
  int y = kUnitsPerRow;  // below the title
  for (const std::string& line : lines) {
    if (isSpacerLine(line)) {
      layout.lines.push_back({std::string(), y});
      y += kSpacerHeight;
      continue;
    }
    layout.lines.push_back({expandLine(line, textColumns), y});
    y += kUnitsPerRow;
  }
  if (buttonCount > 0) {
    // y is now just below the last line, so one row stays free above the buttons.
    layout.buttons = buttonRow(layout.width, y + kUnitsPerRow, buttonCount);
    layout.height = y + 3 * kUnitsPerRow;
  } else {
    layout.height = y + kUnitsPerRow;
  }
  return layout;
}

Rect placeBox(const MessageLayout& layout, int x, int y) {
  // Since 254 is the mark for centring, a box cannot be put at exactly that coordinate.
  if (x == kCentred) x = snapDown((kScreenWidthUnits - layout.width) / 2, kUnitsPerColumn);
  if (y == kCentred) y = snapDown((kScreenHeightUnits - layout.height) / 2, kUnitsPerRow);
  return {x, y, layout.width, layout.height};
}

}  // namespace kestril
