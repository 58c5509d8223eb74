// Drawing in logical units onto the cell screen, and the menu bar row.
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_impl.h"
#include "platform/desktop/menu_view.h"
#include "platform/machine/machine.h"
#include "platform/machine/screen_drawing.h"

namespace kestril {
namespace {

// Cutting to the whole screen keeps a clip that reaches past the edges from addressing cells that
// do not exist.
CellRect clipCells(const Rect& clip) { return intersect(toCells(clip), kWholeScreen); }

// Moves whole rows of `area` up (lines > 0) or down, blanking the rows
// left behind.
void moveRows(ScreenBuffer& screen, const CellRect& area, int lines) {
  const int rows = area.rows;
  for (int i = 0; i < rows; ++i) {
    // Rows are taken in the order that reads each source before it is overwritten. For rows 5 to 8
    // moved up by 1, targets run 5, 6, 7, 8; moved down, they run 8, 7, 6, 5.
    const int target = lines > 0 ? area.row + i : area.row + rows - 1 - i;
    const int source = target + lines;
    // A source beyond the area is never read; its target turns blank but keeps its surface. Moving
    // by the area's height or more blanks it all.
    const bool fromInside = source >= area.row && source < area.row + rows;
    for (int column = area.column; column < area.column + area.columns; ++column)
      screen.at(column, target) =
          fromInside ? screen.at(column, source) : Cell{' ', attr::Normal, screen.at(column, target).surface};
  }
}

}  // namespace

void Desktop::setClip(const Rect& r) { impl_->clip = r; }
Rect Desktop::clip() const { return impl_->clip; }

void Desktop::moveTo(int x, int y) {
  impl_->penX = x;
  impl_->penY = y;
}

// The pen advances by the full length of the text, one column per byte, even where the clip hides
// part of it.
void Desktop::drawString(std::string_view cp437Text) {
  screen_.put(unitsToColumn(impl_->penX), unitsToRow(impl_->penY), cp437Text, impl_->attributes,
              clipCells(impl_->clip));
  impl_->penX += static_cast<int>(cp437Text.size()) * kUnitsPerColumn;
}

void Desktop::setTextAttribute(std::uint8_t attributes) { impl_->attributes = attributes; }
std::uint8_t Desktop::textAttribute() const { return impl_->attributes; }

void Desktop::fillRect(const Rect& r, std::uint8_t attributes) {
  screen_.blank(intersect(toCells(r), clipCells(impl_->clip)), attributes);
}

// Unlike fillRect, this replaces the cells' surface as well and always uses the normal attribute.
void Desktop::fillSurface(const Rect& r, Surface surface) {
  screen_.fill(intersect(toCells(r), clipCells(impl_->clip)), Cell{' ', attr::Normal, surface});
}

void Desktop::setUnderline(const Rect& r, bool underline) {
  const CellRect cells = intersect(toCells(r), clipCells(impl_->clip));
  for (int row = cells.row; row < cells.row + cells.rows; ++row)
    for (int column = cells.column; column < cells.column + cells.columns; ++column)
      screen_.at(column, row).underline = underline;
}

void Desktop::scrollArea(const Rect& area, int lines) {
  if (lines == 0) return;
  // Limited by the screen only; the current clip plays no part in scrolling.
  moveRows(screen_, intersect(toCells(area), kWholeScreen), lines);
}

SavedArea Desktop::saveArea(const Rect& r) const {
  // The trimmed cells are stored with the content, so restoring addresses exactly the cells that
  // were saved.
  const CellRect cells = intersect(toCells(r), kWholeScreen);
  return {cells, screen_.save(cells)};
}

void Desktop::restoreArea(const SavedArea& saved) { screen_.restore(saved.cells, saved.content); }

void Desktop::drawFrame(const Rect& outer, bool thin) {
  drawFrameCells(screen_, toCells(outer), thin, impl_->attributes, clipCells(impl_->clip));
}

void Desktop::redrawScreen() {
  // The driver draws only what changed since its last render; the backend is given the screen in
  // either case.
  if (impl_->driverScreen) impl_->driverScreen->render(screen_);
  machine_.backend().present(screen_);
}

void Desktop::drawMenuBar(const MenuBar* bar) {
  // Only the pointer is kept, and later events and title changes read through it, so the bar must
  // outlive its use here. Null blanks the row and shuts the menus.
  impl_->menuBar = bar;
  if (bar)
    menuview::drawBar(screen_, *bar, impl_->windowTitle);
  else
    screen_.fill({0, menuview::kBarRow, kScreenColumns, 1}, Cell{' ', attr::Normal, Surface::Desktop});
}

void Desktop::setWindowTitle(std::string_view title) {
  impl_->windowTitle = std::string(title);
  // With no bar the title is just remembered, and the next drawMenuBar shows it.
  if (impl_->menuBar) menuview::drawBar(screen_, *impl_->menuBar, impl_->windowTitle);
}

}  // namespace kestril
