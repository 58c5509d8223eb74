#pragma once
// How the terminal shows a cell of the screen, apart from the terminal
// itself so that it can be tested without one: in colour, a scheme in the
// style of the classic text desktops (a cyan desktop, blue windows, grey
// dialogs and menus, cyan edit fields, green buttons and highlights), or
// in one colour with reverse, bold, dim and underline.
#include "platform/machine/profile.h"
#include "platform/machine/screen.h"

namespace kestril {

enum class TerminalColours { Colour, Monochrome };

// Colour or monochrome: the profile's choice, whether NO_COLOR is set (and
// not empty) and whether the terminal has colours.
TerminalColours chooseTerminalColours(ColourChoice choice, bool noColourSet, bool terminalHasColours);

// The 16 display colours: 0-7 black, blue, green, cyan, red, magenta,
// brown, light grey; 8-15 their bright forms.
namespace colour {
inline constexpr int Default = -1;  // the terminal's own
inline constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, LightGrey = 7;
inline constexpr int DarkGrey = 8, LightRed = 12, LightCyan = 11, Yellow = 14, White = 15;
}  // namespace colour

struct CellLook {
  int foreground = colour::Default;
  int background = colour::Default;
  bool bold = false, reverse = false, dim = false, underline = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

CellLook cellLook(const Cell& cell, TerminalColours colours);

}  // namespace kestril
