#pragma once
// Where the menu bar's titles and pull-downs lie on the screen, and how
// they are drawn. The bar is row 0, highlighted, with the titles from
// column 2 and two blanks between them; a pull-down hangs below its
// title, header.width units wide (frame included), one row per item and
// a separator line between items of different groups.
#include <string_view>
#include <vector>

#include "platform/desktop/menu_bar.h"
#include "platform/machine/geometry.h"
#include "platform/machine/screen.h"

namespace kestril::menuview {

inline constexpr int kBarRow = 0;
inline constexpr int kFirstTitleColumn = 2;
inline constexpr int kTitleGap = 2;

// The column where each menu's title starts.
std::vector<int> titleColumns(const MenuBar& bar);
// The menu whose title (or the blank on either side of it) is at
// `column` of the bar, or -1.
int titleAt(const MenuBar& bar, int column);

struct PullDown {
  CellRect frame;
  std::vector<int> itemRows;       // the screen row of each item
  std::vector<int> separatorRows;  // lines between groups
};
// A pull-down whose frame's top-left corner is at (column, row), moved
// left where it would leave the screen.
PullDown layoutPullDown(const MenuHeader& header, int column, int row);
// The pull-down of menu `index`, under its title.
PullDown pullDownUnder(const MenuBar& bar, int index);
// The item shown at a cell, or -1 (frame, separator, outside).
int itemAt(const PullDown& pullDown, int column, int row);

// Row 0: the bar, its titles and the window title at the right end.
void drawBar(ScreenBuffer& screen, const MenuBar& bar, std::string_view windowTitle);
// The open menu's title in the normal (unhighlighted) look.
void markOpenTitle(ScreenBuffer& screen, const MenuBar& bar, int index);
// The pull-down with its items; `selected` (or -1) highlighted, disabled
// items dimmed.
void drawPullDown(ScreenBuffer& screen, const MenuHeader& header, const PullDown& pullDown, int selected);

}  // namespace kestril::menuview
