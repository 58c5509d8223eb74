// How the terminal shows cells, in colour and in one colour, and when it
// uses colour at all.
#include "platform/terminal/terminal_look.h"

#include <gtest/gtest.h>

namespace kestril::test {
namespace {

// A terminal without colours is shown in monochrome whatever the choice. With colours, an explicit
// choice decides, and noColour counts only for Auto: the same true, true gives Monochrome for Auto
// and Colour for ColourChoice::Colour.
TEST(TerminalLook, ColourIsUsedWhenTheTerminalHasItAndNothingSaysNo) {
  const struct {
    ColourChoice choice;
    bool noColour, hasColours;
    TerminalColours shown;
  } cases[] = {
      {ColourChoice::Auto, false, true, TerminalColours::Colour},
      {ColourChoice::Auto, true, true, TerminalColours::Monochrome},
      {ColourChoice::Auto, false, false, TerminalColours::Monochrome},
      {ColourChoice::Colour, true, true, TerminalColours::Colour},
      {ColourChoice::Colour, false, false, TerminalColours::Monochrome},
      {ColourChoice::Mono, false, true, TerminalColours::Monochrome},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chooseTerminalColours(c.choice, c.noColour, c.hasColours), c.shown)
        << static_cast<int>(c.choice) << " " << c.noColour << " " << c.hasColours;
}

// One cell with the look expected in each mode. Members left out of a look keep their defaults and
// are compared too, so a colour that slips into a monochrome look fails the case.
struct LookCase {
  const char* what;
  Cell cell;
  CellLook colour, monochrome;
};

TEST(TerminalLook, CellsInColourAndInOneColour) {
  using namespace colour;
  // The character is the same throughout, so the expected looks follow from surface, attributes
  // and underline alone.
  const auto cell = [](Surface surface, std::uint8_t attributes = attr::Normal, bool underline = false) {
    return Cell{'x', attributes, surface, underline};
  };
  // Without colours the surfaces would look alike, so attributes carry the difference: a field is
  // underlined to show its width, a highlight is reversed, and a warning is bold and reversed to
  // differ from plain emphasis. The menu bar works the other way round from a menu: its
  // highlighted cells have the ordinary bar colours, and the open title stands out by having no
  // highlight.
  const LookCase cases[] = {
      {"the desktop", cell(Surface::Desktop), {Black, Cyan}, {}},
      {"a window", cell(Surface::Window), {White, Blue}, {}},
      {"a dialog", cell(Surface::Dialog), {Black, LightGrey}, {}},
      {"an edit field shows its width", cell(Surface::Field), {Black, Cyan}, {.underline = true}},
      {"the cursor in a field",
       cell(Surface::Field, attr::Highlight),
       {Black, Green},
       {.reverse = true, .underline = true}},
      {"a button", cell(Surface::Button), {Black, Green}, {}},
      {"the focused button", cell(Surface::Button, attr::Highlight), {White, Green}, {.reverse = true}},
      {"the menu bar", cell(Surface::MenuBar, attr::Highlight), {Black, LightGrey}, {.reverse = true}},
      {"the open menu's title", cell(Surface::MenuBar), {Black, Green}, {}},
      {"the chosen menu item", cell(Surface::Menu, attr::Highlight), {Black, Green}, {.reverse = true}},
      {"a dimmed item", cell(Surface::Menu, attr::Dimmed), {DarkGrey, LightGrey}, {.dim = true}},
      {"emphasis in a window", cell(Surface::Window, attr::Emphasis), {Yellow, Blue}, {.bold = true}},
      {"a negative balance", cell(Surface::Window, attr::Warning), {LightRed, Blue}, {.bold = true, .reverse = true}},
      {"a postdated row", cell(Surface::Window, attr::Postdated), {LightCyan, Blue}, {.bold = true}},
      {"postdated in a field", cell(Surface::Field, attr::Postdated), {Blue, Cyan}, {.bold = true, .underline = true}},
      {"the line under the last row of today",
       cell(Surface::Window, attr::Normal, true),
       {White, Blue, false, false, false, true},
       {.underline = true}},
      {"a text-mode screen keeps the terminal's colours",
       cell(Surface::Plain, attr::Highlight),
       {.reverse = true},
       {.reverse = true}},
  };
  for (const LookCase& c : cases) {
    // Both modes are checked from the same cell, so a change made for one of them that disturbs
    // the other is caught here.
    EXPECT_EQ(cellLook(c.cell, TerminalColours::Colour), c.colour) << c.what;
    EXPECT_EQ(cellLook(c.cell, TerminalColours::Monochrome), c.monochrome) << c.what;
  }
}

}  // namespace
}  // namespace kestril::test
