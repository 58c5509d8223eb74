// The layout of message boxes: layout codes, sizes and button positions.
#include "shell/framework/message_layout.h"

#include <gtest/gtest.h>

namespace kestril::test {
namespace {

// Checks the arithmetic of message boxes without a screen. Lines are measured, their tabs are
// turned into blanks, layoutMessageBox derives size, line and button positions from that, and
// placeBox puts the result on the screen. Sizes are in units, 100 to a column and 220 to a row.
TEST(MessageLayout, LineWidthsCountTheTabEscapeByteAndNoTabs) {
  const struct {
    std::string line;
    int columns;
  } cases[] = {{"abc", 3}, {"\tab\t", 2}, {std::string("#\x04x"), 5}, {"#", 1}, {"\\", 1}};
  for (const auto& c : cases) EXPECT_EQ(lineColumns(c.line), c.columns) << c.line;
}

TEST(MessageLayout, TabsShareTheFreeColumnsFromLeftToRight) {
  // Each tab in turn gets the free columns divided by the tabs still to come, rounded down: 7 for
  // three tabs gives 2, then 5 / 2 = 2, then 3. If the text is too wide, the tabs vanish and the
  // text is not cut.
  const struct {
    std::string line;
    int columns;
    std::string expanded;
  } cases[] = {
      {"\tcentred\t", 13, "   centred   "},   // free 6: 3 and 3
      {"\tcentred\t", 14, "   centred    "},  // free 7: 3, then 4
      {"\tright", 10, "     right"},          // one leading tab right-aligns
      {"a\tb\tc\td", 11, "a  b  c   d"},      // free 7: 2, 2, 3
      {std::string("#\x04Indented"), 30, "    Indented"},
      {"\ttoo wide\t", 4, "too wide"},
  };
  for (const auto& c : cases) EXPECT_EQ(expandLine(c.line, c.columns), c.expanded) << c.line << " in " << c.columns;
}

TEST(MessageLayout, AccountCopiedIsCentredInItsBox) {
  const MessageLayout layout = layoutMessageBox("Copy Current Account", {"\tAccount ACME successfully copied.\t"}, 1);
  const std::string& text = layout.lines.at(0).text;
  const std::size_t left = text.find_first_not_of(' ');
  const std::size_t right = text.size() - 1 - text.find_last_not_of(' ');
  EXPECT_LE(right - left, 1u);
  // The box is two columns wider than its text, one for the border on each side.
  EXPECT_EQ(static_cast<int>(text.size()), (layout.width - 200) / 100);
}

TEST(MessageLayout, WidthIsTheWiderOfTitleAndLinesAndAtLeastWhatTheButtonsNeed) {
  // A title needs 8 columns more plus the 2 of the border: "Hi" gives 2 + 8 + 2 = 12 columns, or
  // 1200. A line needs just the border: 22 + 2 = 24 columns, or 2400.
  const struct {
    std::string title;
    std::vector<std::string> lines;
    int buttons;
    int width;
  } cases[] = {
      {"W A R N I N G", {"Internal Error T21200."}, 1, 2400},  // widest line: 22 columns
      {"A title of twenty ch", {"short"}, 1, 3000},            // title 20 + 8
      {"Hi", {"x"}, 3, 3600},                                  // 1000 x 3 + 600
      {"Hi", {"x"}, 0, 1200},
      {"Wide", {std::string(90, 'w')}, 1, 8000},  // never wider than the screen
  };
  for (const auto& c : cases) EXPECT_EQ(layoutMessageBox(c.title, c.lines, c.buttons).width, c.width) << c.title;
}

TEST(MessageLayout, HeightsAndLinePositionsWithASpacer) {
  // The lone backslash is a spacer of half a row: it moves "Two" down by 110 instead of 220.
  const MessageLayout layout = layoutMessageBox("T", {"One", "\\", "Two"}, 1);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_EQ(layout.lines[0].y, 220);
  EXPECT_EQ(layout.lines[1].y, 440);
  EXPECT_EQ(layout.lines[1].text, "");
  EXPECT_EQ(layout.lines[2].y, 550);
  EXPECT_EQ(layout.height, 220 + 220 + 110 + 220 + 660);
  // Without buttons the part below the text shrinks from 660 to 220.
  EXPECT_EQ(layoutMessageBox("T", {"One", "Two"}, 0).height, 220 + 440 + 220);
}

TEST(MessageLayout, ButtonsAre900WideInARowBelowTheTextAndSymmetric) {
  for (int count = 1; count <= 3; ++count) {
    const MessageLayout layout = layoutMessageBox("Title", {"Line one", "Line two"}, count);
    ASSERT_EQ(static_cast<int>(layout.buttons.size()), count);
    const int left = layout.buttons.front().x;
    const int right = layout.width - layout.buttons.back().right();
    // Positions are cut to whole columns, so the margins may differ by one column.
    EXPECT_LE(std::abs(left - right), 100) << count << " buttons";
    for (const Rect& button : layout.buttons) {
      EXPECT_EQ(button.width, 900);
      EXPECT_EQ(button.y, 220 + 440 + 220);
      EXPECT_EQ(button.x % 100, 0);
    }
    for (int i = 1; i < count; ++i) EXPECT_GT(layout.buttons[i].x, layout.buttons[i - 1].right());
  }
  const MessageLayout one = layoutMessageBox("Title", {std::string(26, 'x')}, 1);  // 2800 wide
  // Half of the free 1900 is 950, cut to 900.
  EXPECT_EQ(one.buttons[0].x, (2800 - 900) / 2 / 100 * 100);
}

TEST(MessageLayout, CentringPlacesTheBoxOnWholeCells) {
  const MessageLayout layout = layoutMessageBox("W A R N I N G", {"Internal Error T21200."}, 1);
  // The screen is 8000 by 5500 units: (8000 - 2400) / 2 = 2800 and (5500 - 1100) / 2 = 2200.
  EXPECT_EQ(placeBox(layout, kCentred, kCentred), (Rect{2800, 2200, 2400, 1100}));
  EXPECT_EQ(placeBox(layout, 500, kCentred), (Rect{500, 2200, 2400, 1100}));
  const MessageLayout odd = layoutMessageBox("T", {"One", "Two"}, 1);  // 1320 high
  // The exact middle would be 2090, nine and a half rows down, so y has to be rounded to a whole
  // row.
  EXPECT_EQ(placeBox(odd, kCentred, kCentred).y % 220, 0);
}

}  // namespace
}  // namespace kestril::test
