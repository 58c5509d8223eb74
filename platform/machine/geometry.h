#pragma once
// The desktop's logical coordinates: the screen is 8000 x 5500 units,
// 100 units to a character column and 220 to a text line (80 x 25 cells).
#include <algorithm>

namespace kestril {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kUnitsPerColumn = 100;
inline constexpr int kUnitsPerRow = 220;
inline constexpr int kScreenWidthUnits = kScreenColumns * kUnitsPerColumn;  // 8000
inline constexpr int kScreenHeightUnits = kScreenRows * kUnitsPerRow;       // 5500

// One device pixel in logical units on the emulated 640 x 200 display.
inline constexpr int kPixelWidthUnits = 12;
inline constexpr int kPixelHeightUnits = 27;

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr int right() const { return x + width; }
  constexpr int bottom() const { return y + height; }
  constexpr bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle of character cells, as the screen buffer sees it.
struct CellRect {
  int column = 0, row = 0, columns = 0, rows = 0;
  friend constexpr bool operator==(const CellRect&, const CellRect&) = default;
};

constexpr int unitsToColumn(int x) { return x / kUnitsPerColumn; }
constexpr int unitsToRow(int y) { return y / kUnitsPerRow; }
constexpr int columnToUnits(int column) { return column * kUnitsPerColumn; }
constexpr int rowToUnits(int row) { return row * kUnitsPerRow; }

// The cells a logical rectangle covers: every cell it overlaps.
constexpr CellRect toCells(const Rect& r) {
  const int c0 = unitsToColumn(r.x), r0 = unitsToRow(r.y);
  const int c1 = (r.right() + kUnitsPerColumn - 1) / kUnitsPerColumn;
  const int r1 = (r.bottom() + kUnitsPerRow - 1) / kUnitsPerRow;
  return {c0, r0, std::max(0, c1 - c0), std::max(0, r1 - r0)};
}

// The cells two blocks have in common (an empty block when none).
constexpr CellRect intersect(const CellRect& a, const CellRect& b) {
  const int c0 = std::max(a.column, b.column), r0 = std::max(a.row, b.row);
  const int c1 = std::min(a.column + a.columns, b.column + b.columns);
  const int r1 = std::min(a.row + a.rows, b.row + b.rows);
  return {c0, r0, std::max(0, c1 - c0), std::max(0, r1 - r0)};
}

// The logical rectangle that exactly covers a block of cells.
constexpr Rect cellsToUnits(const CellRect& c) {
  return {columnToUnits(c.column), rowToUnits(c.row), columnToUnits(c.columns), rowToUnits(c.rows)};
}

}  // namespace kestril
