// The box drawn with code page 437 line characters.
#include "duewatch/text_box.h"

#include <gtest/gtest.h>

namespace kestril::duewatch {
namespace {

const std::string kMargin(10, ' ');

std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// The interior between the two \xB3 borders is 59 cells wide, so `before`, the length of `text`
// and `after` must add up to 59. For the title of 16 characters that is 21 + 16 + 22.
std::string inside(int before, const std::string& text, int after) {
  return kMargin + "\xB3" + spaces(before) + text + spaces(after) + "\xB3";
}

TEST(TextBox, LinesOfABoxWithPrompt) {
  const auto lines = boxLines({"KESTRIL DUEWATCH", {"\xFE You have checks to print today", "", ""}, true});
  // Six empty rows come first, so the top edge is lines[6], the title lines[7], the three texts
  // lines[10] to lines[12] and the prompt lines[15], the indexes used by the tests below.
  std::vector<std::string> expected(6);
  expected.push_back(kMargin + "\xB3" + std::string(59, '\xDF') + "\xB3");
  expected.push_back(inside(21, "KESTRIL DUEWATCH", 22));
  expected.push_back(kMargin + "\xB3" + std::string(59, '\xC4') + "\xB3");
  expected.push_back(inside(59, "", 0));
  expected.push_back(inside(13, "\xFE You have checks to print today", 14));
  expected.push_back(inside(59, "", 0));
  expected.push_back(inside(59, "", 0));
  expected.push_back(inside(59, "", 0));
  expected.push_back(kMargin + "\xB3" + std::string(59, '\xC4') + "\xB3");
  expected.push_back(inside(3, spaces(40) + "\x11\xC4\xD9 Continue", 4));
  expected.push_back(kMargin + "\xC0" + std::string(59, '\xC4') + "\xD9");
  expected.resize(24);
  EXPECT_EQ(lines, expected);
}

TEST(TextBox, WithoutPromptTheLineStaysEmpty) {
  const auto lines = boxLines({"T", {"a", "bb", "ccc"}, false});
  ASSERT_EQ(lines.size(), kBoxLineCount);
  EXPECT_EQ(lines[10], inside(28, "a", 30));
  EXPECT_EQ(lines[11], inside(28, "bb", 29));
  EXPECT_EQ(lines[12], inside(27, "ccc", 29));
  EXPECT_EQ(lines[15], inside(59, "", 0));
}

TEST(TextBox, TextStartsInColumnTenPlusHalfOfSixtyLessItsLength) {
  // Integer division puts the odd cell on the right: length 3 gives 10 + 57 / 2 = 38. The longest
  // text, 58, gives column 11, the first cell after the border.
  for (std::size_t length = 1; length <= kMostBoxText; ++length) {
    const std::string text(length, 'x');
    const std::string line = boxLines({"", {text, "", ""}, false})[10];
    ASSERT_EQ(line.size(), 71u) << length;
    EXPECT_EQ(line.find('x'), 10 + (60 - length) / 2) << length;
  }
}

TEST(TextBox, LongTextsKeepTheirEnd) {
  const std::string fits(58, 'd');
  EXPECT_EQ(fitToBox(fits), fits);
  // These are 3 + 60 + 5 = 68 characters. Fitted to 58, the text keeps its last 55 behind the
  // three dots, so the start of the path is what goes.
  const std::string longer = "C:\\" + std::string(60, 'D') + "\\LAST";
  const std::string fitted = fitToBox(longer);
  EXPECT_EQ(fitted.size(), kMostBoxText);
  EXPECT_EQ(fitted.substr(0, 3), "...");
  EXPECT_EQ(fitted.substr(fitted.size() - 5), "\\LAST");
  EXPECT_EQ(boxLines({"", {longer, "", ""}, false})[10], inside(0, fitted, 1));
}

}  // namespace
}  // namespace kestril::duewatch
