/*
 * Computes where bar titles and pull-downs lie, and draws them into a ScreenBuffer. The layout
 * functions are the common ground of drawing and mouse hits: titleColumns serves drawBar,
 * markOpenTitle and titleAt, while a PullDown from layoutPullDown feeds both drawPullDown and
 * itemAt. Nothing is kept between calls, so a PullDown must be laid out again when its header's
 * items or groups change.
 */
#include "platform/desktop/menu_view.h"

#include <algorithm>
#include <string>

#include "platform/machine/screen_drawing.h"

namespace kestril::menuview {
namespace {

constexpr char kCheckMark = '\xFB';
// Leaves two columns inside the frame, so the inner width in drawPullDown cannot become negative.
constexpr int kMinimumPullDownColumns = 4;

int titleLength(const MenuHeader& header) { return static_cast<int>(header.title.size()); }

}  // namespace

std::vector<int> titleColumns(const MenuBar& bar) {
  std::vector<int> columns;
  int column = kFirstTitleColumn;
  for (const MenuHeader& header : bar.menus) {
    columns.push_back(column);
    // Titles "File" and "Edit" start at 2 and 2 + 4 + 2 = 8.
    column += titleLength(header) + kTitleGap;
  }
  return columns;
}

int titleAt(const MenuBar& bar, int column) {
  const std::vector<int> columns = titleColumns(bar);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Takes in one blank on each side: "File" at 2 covers columns 1 to 6 and a title at 8 begins
    // at 7, so neighbours meet without overlapping.
    if (column >= columns[i] - 1 && column <= columns[i] + titleLength(bar.menus[i])) return static_cast<int>(i);
  }
  return -1;
}

PullDown layoutPullDown(const MenuHeader& header, int column, int row) {
  PullDown pullDown;
  const int columns = std::clamp(header.width / kUnitsPerColumn, kMinimumPullDownColumns, kScreenColumns);
  int nextRow = row + 1;
  for (std::size_t i = 0; i < header.items.size(); ++i) {
    // Only neighbouring items are compared, and the first never gets a line above it. From row 1,
    // three items with the last in another group take rows 2, 3 and 5, with the separator on 4.
    if (i > 0 && header.items[i].group != header.items[i - 1].group) pullDown.separatorRows.push_back(nextRow++);
    pullDown.itemRows.push_back(nextRow++);
  }
  // nextRow is now the bottom border's row; in that example it is 6, so the frame is 6 + 1 - 1 = 6
  // rows high.
  pullDown.frame = {std::clamp(column, 0, kScreenColumns - columns), row, columns, nextRow + 1 - row};
  return pullDown;
}

PullDown pullDownUnder(const MenuBar& bar, int index) {
  return layoutPullDown(bar.menus[static_cast<std::size_t>(index)],
                        titleColumns(bar)[static_cast<std::size_t>(index)] - 1, kBarRow + 1);
}

int itemAt(const PullDown& pullDown, int column, int row) {
  const CellRect& f = pullDown.frame;
  // The left and right border columns belong to no item; the top and bottom borders and separators
  // fail the row search below.
  if (column <= f.column || column >= f.column + f.columns - 1) return -1;
  const auto found = std::find(pullDown.itemRows.begin(), pullDown.itemRows.end(), row);
  return found == pullDown.itemRows.end() ? -1 : static_cast<int>(found - pullDown.itemRows.begin());
}

void drawBar(ScreenBuffer& screen, const MenuBar& bar, std::string_view windowTitle) {
  screen.fill({0, kBarRow, kScreenColumns, 1}, Cell{' ', attr::Highlight, Surface::MenuBar});
  const std::vector<int> columns = titleColumns(bar);
  int end = kFirstTitleColumn;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    screen.put(columns[i], kBarRow, bar.menus[i].title, attr::Highlight, kWholeScreen);
    end = columns[i] + titleLength(bar.menus[i]);
  }
  if (windowTitle.empty()) return;
  // Right-aligned with one blank at the screen's edge, but never closer to the last menu title
  // than the usual gap.
  const int column = std::max(end + kTitleGap, kScreenColumns - 1 - static_cast<int>(windowTitle.size()));
  screen.put(column, kBarRow, windowTitle, attr::Highlight, kWholeScreen);
}

void markOpenTitle(ScreenBuffer& screen, const MenuBar& bar, int index) {
  const int column = titleColumns(bar)[static_cast<std::size_t>(index)];
  setAttributes(screen, {column - 1, kBarRow, titleLength(bar.menus[static_cast<std::size_t>(index)]) + 2, 1},
                attr::Normal);
}

void drawPullDown(ScreenBuffer& screen, const MenuHeader& header, const PullDown& pullDown, int selected) {
  const CellRect& f = pullDown.frame;
  screen.fill(intersect(f, kWholeScreen), Cell{' ', attr::Normal, Surface::Menu});
  drawFrameCells(screen, f, true, attr::Normal);
  for (int row : pullDown.separatorRows) drawFrameSeparator(screen, f, row);
  const auto inner = static_cast<std::size_t>(f.columns - 2);
  for (std::size_t i = 0; i < header.items.size(); ++i) {
    const MenuItem& item = header.items[i];
    std::string line = std::string(1, item.checked ? kCheckMark : ' ') + item.text;
    // Padding lets the highlight fill the whole inner width; cutting keeps a long text off the
    // right border.
    line.resize(inner, ' ');
    std::uint8_t look = attr::Normal;
    // Disabled is tested first, so such an item is dimmed even if it is `selected`.
    if (!item.enabled)
      look = attr::Dimmed;
    else if (static_cast<int>(i) == selected)
      look = attr::Highlight;
    screen.put(f.column + 1, pullDown.itemRows[i], line, look, kWholeScreen);
  }
}

}  // namespace kestril::menuview
