/*
 * Copies text, fills and saved blocks into and out of the cell array, keeping off-screen positions
 * away from it. The cell accessor does no bounds check, so writers either cut their area to the
 * screen first or test each cell. Saving and restoring instead walk the whole requested area,
 * off-screen part included, so that both count cells in the same order.
 */
#include "platform/machine/screen.h"

#include <algorithm>

namespace kestril {
namespace {

CellRect onScreen(const CellRect& area) { return intersect(area, kWholeScreen); }

bool contains(const CellRect& area, int column, int row) {
  return column >= area.column && column < area.column + area.columns && row >= area.row && row < area.row + area.rows;
}

}  // namespace

void ScreenBuffer::put(int column, int row, std::string_view text, std::uint8_t attributes, const CellRect& clip) {
  const CellRect visible = onScreen(clip);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    // Tested per character, so text starting left of the clip still shows its tail: "ABCD" at
    // column -2 puts C in column 0.
    if (!contains(visible, c, row)) continue;
    Cell& cell = at(c, row);
    cell.ch = static_cast<std::uint8_t>(text[i]);
    cell.attributes = attributes;
  }
}

void ScreenBuffer::blank(const CellRect& area, std::uint8_t attributes) {
  const CellRect visible = onScreen(area);
  for (int r = visible.row; r < visible.row + visible.rows; ++r)
    for (int c = visible.column; c < visible.column + visible.columns; ++c) {
      at(c, r).ch = ' ';
      at(c, r).attributes = attributes;
    }
}

void ScreenBuffer::fill(const CellRect& area, Cell cell) {
  const CellRect visible = onScreen(area);
  for (int r = visible.row; r < visible.row + visible.rows; ++r)
    for (int c = visible.column; c < visible.column + visible.columns; ++c) at(c, r) = cell;
}

std::vector<Cell> ScreenBuffer::save(const CellRect& area) const {
  std::vector<Cell> saved;
  // The clamps matter because a negative product cast to size_t would ask for an enormous
  // reservation.
  saved.reserve(static_cast<std::size_t>(std::max(area.columns, 0) * std::max(area.rows, 0)));
  for (int r = area.row; r < area.row + area.rows; ++r)
    for (int c = area.column; c < area.column + area.columns; ++c) saved.push_back(inside(c, r) ? at(c, r) : Cell{});
  return saved;
}

void ScreenBuffer::restore(const CellRect& area, const std::vector<Cell>& saved) {
  std::size_t next = 0;
  for (int r = area.row; r < area.row + area.rows; ++r) {
    // `next` advances for off-screen cells too, matching the blanks save() pushed for them.
    for (int c = area.column; c < area.column + area.columns; ++c, ++next) {
      if (next >= saved.size()) return;
      if (inside(c, r)) at(c, r) = saved[next];
    }
  }
}

// `row` must be 0 to 24, as nothing here checks it.
std::string ScreenBuffer::rowText(int row) const {
  std::string text(kScreenColumns, ' ');
  for (int c = 0; c < kScreenColumns; ++c) text[c] = static_cast<char>(at(c, row).ch);
  return text;
}

}  // namespace kestril
