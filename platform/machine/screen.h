#pragma once
// The 80 x 25 character screen the desktop draws on. Cells hold code page
// 437 bytes; backends translate them at their edge.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/geometry.h"

namespace kestril {

// Text attributes, combinable. The values of Highlight and Dimmed are the
// desktop's attribute numbers; Emphasis stands for the bold text font;
// Warning and Postdated are the register's colours for a negative balance
// and for transactions dated after today.
namespace attr {
inline constexpr std::uint8_t Normal = 0;
inline constexpr std::uint8_t Emphasis = 1;
inline constexpr std::uint8_t Warning = 2;
inline constexpr std::uint8_t Highlight = 8;
inline constexpr std::uint8_t Dimmed = 16;
inline constexpr std::uint8_t Postdated = 32;
}  // namespace attr

// What a cell is part of, for backends that give each its own colours: the
// bare desktop, a window, a dialog (a window that saves the screen under
// it), the menu bar, a pull-down menu, an edit field or a button. Plain
// cells (a text-mode screen) show in the terminal's own colours.
enum class Surface : std::uint8_t { Plain, Desktop, Window, Dialog, MenuBar, Menu, Field, Button };

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attributes = attr::Normal;
  Surface surface = Surface::Plain;
  bool underline = false;  // a rule along the bottom of the cell
  friend bool operator==(const Cell&, const Cell&) = default;
};

class ScreenBuffer {
 public:
  ScreenBuffer() { clear(); }

  void clear() { cells_.fill(Cell{}); }
  Cell& at(int column, int row) { return cells_[index(column, row)]; }
  const Cell& at(int column, int row) const { return cells_[index(column, row)]; }
  static bool inside(int column, int row) {
    return column >= 0 && column < kScreenColumns && row >= 0 && row < kScreenRows;
  }

  // Writes code page 437 text from a cell, clipped to the screen and to
  // `clip` (in cells). The cells keep their surface and underline.
  void put(int column, int row, std::string_view text, std::uint8_t attributes, const CellRect& clip);
  // Sets every cell of `area` that lies on the screen.
  void fill(const CellRect& area, Cell cell);
  // Blanks the cells of `area` with `attributes`, keeping their surface and
  // underline.
  void blank(const CellRect& area, std::uint8_t attributes);
  // The cells of `area` row by row, columns x rows of them; cells off the
  // screen read as blank.
  std::vector<Cell> save(const CellRect& area) const;
  // Puts back what save(area) returned; cells off the screen are skipped.
  // A shorter `saved` restores only the cells it holds.
  void restore(const CellRect& area, const std::vector<Cell>& saved);

  // One row as code page 437 bytes (80 of them).
  std::string rowText(int row) const;

 private:
  static int index(int column, int row) { return row * kScreenColumns + column; }
  std::array<Cell, kScreenColumns * kScreenRows> cells_{};
};

inline constexpr CellRect kWholeScreen{0, 0, kScreenColumns, kScreenRows};

}  // namespace kestril
