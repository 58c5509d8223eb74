#include "platform/terminal/terminal_look.h"

#include <array>

namespace kestril {
namespace {

struct SurfaceColours {
  int foreground, background;
  int emphasis;  // the bold font's colour
  bool light;    // a light background: the register's colours take their dark forms
};

// By Surface: Plain (unused here), Desktop, Window, Dialog, MenuBar, Menu, Field, Button.
constexpr std::array<SurfaceColours, 8> kSurfaces{{
    {colour::Default, colour::Default, colour::Default, false},
    {colour::Black, colour::Cyan, colour::Blue, true},
    {colour::White, colour::Blue, colour::Yellow, false},
    {colour::Black, colour::LightGrey, colour::White, true},
    {colour::Black, colour::LightGrey, colour::White, true},
    {colour::Black, colour::LightGrey, colour::White, true},
    {colour::Black, colour::Cyan, colour::Blue, true},
    {colour::Black, colour::Green, colour::White, true},
}};

bool has(const Cell& cell, std::uint8_t attribute) { return (cell.attributes & attribute) != 0; }

CellLook monochrome(const Cell& cell) {
  CellLook look;
  look.reverse = has(cell, attr::Highlight | attr::Warning);
  look.bold = has(cell, attr::Emphasis | attr::Warning | attr::Postdated);
  look.dim = has(cell, attr::Dimmed);
  // Edit fields show their width as an underline.
  look.underline = cell.underline || cell.surface == Surface::Field;
  return look;
}

CellLook inColour(const Cell& cell) {
  const SurfaceColours& surface = kSurfaces[static_cast<std::size_t>(cell.surface)];
  CellLook look{surface.foreground, surface.background};
  look.underline = cell.underline;
  if (cell.surface == Surface::MenuBar) {
    // The bar is drawn highlighted; the title of the open menu is not.
    if (!has(cell, attr::Highlight)) look.background = colour::Green;
  } else if (has(cell, attr::Highlight)) {
    if (cell.surface == Surface::Button) {
      look.foreground = colour::White;  // the focused button
    } else {
      look.foreground = colour::Black;
      look.background = colour::Green;
    }
  }
  if (has(cell, attr::Emphasis)) look.foreground = surface.emphasis;
  if (has(cell, attr::Postdated)) look.foreground = surface.light ? colour::Blue : colour::LightCyan;
  if (has(cell, attr::Warning)) look.foreground = surface.light ? colour::Red : colour::LightRed;
  if (has(cell, attr::Dimmed)) look.foreground = colour::DarkGrey;
  return look;
}

}  // namespace

TerminalColours chooseTerminalColours(ColourChoice choice, bool noColourSet, bool terminalHasColours) {
  if (!terminalHasColours || choice == ColourChoice::Mono) return TerminalColours::Monochrome;
  if (choice == ColourChoice::Auto && noColourSet) return TerminalColours::Monochrome;
  return TerminalColours::Colour;
}

CellLook cellLook(const Cell& cell, TerminalColours colours) {
  // A text-mode screen keeps the terminal's own colours.
  if (colours == TerminalColours::Monochrome || cell.surface == Surface::Plain) return monochrome(cell);
  return inColour(cell);
}

}  // namespace kestril
