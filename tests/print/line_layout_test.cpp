// Laying out one line: tabs share out the room left in the width, the
// page-number mark becomes the number, control characters go to printers only.
#include "reports/print/line_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril::test {
namespace {

std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The width counts columns, not bytes: control characters sent to a printer are in laidOut but use
// up none of it.
struct LayoutCase {
  const char* what;
  std::string text;
  int width, page;
  bool toPrinter;
  std::string laidOut;
};

TEST(LineLayout, TabsPageNumbersAndControlCharacters) {
  // The room left is the width less the printed characters, divided among the tabs. "A", "B", "C"
  // and "D" leave 6 of 10 columns, 2 for each of three tabs. "TITLE" leaves 75 of 80, which gives
  // 37 and then 38, the odd blank going to the later tab. Text wider than the line is not cut; its
  // tab just gets nothing.
  const LayoutCase cases[] = {
      // "NAME" and "Page 12" at width 80: the number ends in column 80.
      {"page number in column 80", "NAME\tPage \xFE", 80, 12, false, "NAME" + blanks(69) + "Page 12"},
      {"a title centred by two tabs", "\tTITLE\t", 80, 1, false, blanks(37) + "TITLE" + blanks(38)},
      {"three tabs", "A\tB\tC\tD", 10, 1, false, "A" + blanks(2) + "B" + blanks(2) + "C" + blanks(2) + "D"},
      {"no room left", "\t" + std::string(85, 'x'), 80, 1, false, std::string(85, 'x')},
      {"control characters dropped from a file",
       "A\x07"
       "B\x1B"
       "C",
       80, 1, false, "ABC"},
      {"control characters kept for a printer",
       "A\x07"
       "B\x1B"
       "C",
       80, 1, true,
       "A\x07"
       "B\x1B"
       "C"},
      {"control characters take no room", "\x1B\tX", 5, 1, true, "\x1B" + blanks(4) + "X"},
      {"high characters print and take room", "\x9C\xB3\t\xDB", 6, 3, false, "\x9C\xB3" + blanks(3) + "\xDB"},
      {"the mark takes its number's room", "\xFE\t|", 10, 1234, false, "1234" + blanks(5) + "|"},
  };
  for (const LayoutCase& c : cases) EXPECT_EQ(lay_out_line(c.text, c.width, c.page, c.toPrinter), c.laidOut) << c.what;
}

TEST(LineLayout, TextWithoutTabsMarksOrControlCharactersIsAsItIs) {
  for (const std::string& text :
       {std::string(), std::string("Plain text, 1.00"), std::string("\x9C\xB3\xDB\xFF\x7F"), std::string(90, 'x')}) {
    // When laid_out_as_is says yes, lay_out_line must return the same bytes, for a file and for a
    // printer alike. The 90 characters show that being too wide does not count as a change.
    EXPECT_TRUE(laid_out_as_is(text)) << text;
    for (const bool toPrinter : {false, true}) EXPECT_EQ(lay_out_line(text, 80, 7, toPrinter), text) << text;
  }
  // 0x1F is the last control character below the space; 0x7F, in the list above, counts as
  // ordinary text.
  for (const std::string text : {"A\tB", "Page \xFE", "\x1B", "A\x07", "\x1F"})
    EXPECT_FALSE(laid_out_as_is(text)) << text;
}

}  // namespace
}  // namespace kestril::test
