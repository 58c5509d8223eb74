/*
 * Checks how texts are padded with blanks and stripped of them, both in place and as new strings.
 * The cases show which functions may shorten a text and which only lengthen it.
 */
#include "common/padding.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace kestril {
namespace {

struct TrimCase {
  std::string text;
  std::string trimmed;
  char first;
};

// The result skips leading blanks, though they stay in the text: "  Rent " gives 'R' and keeps its
// two. '\0' means that no character other than a blank was found.
TEST(TrimTrailingBlanks, CutsTheEndAndGivesTheFirstNonBlank) {
  const TrimCase cases[] = {
      {"Rent   ", "Rent", 'R'}, {"  Rent ", "  Rent", 'R'}, {"    ", "", '\0'}, {"", "", '\0'}, {"a b", "a b", 'a'},
  };
  for (auto c : cases) {
    // Trimming changes its argument, so it works on a copy and c.text stays intact for the
    // messages.
    std::string text = c.text;
    EXPECT_EQ(trim_trailing_blanks(text), c.first) << "text \"" << c.text << "\"";
    EXPECT_EQ(text, c.trimmed) << "text \"" << c.text << "\"";
  }
}

// A width below the current length changes nothing; this function never cuts.
TEST(PadWithBlanks, FillsUpToTheWidthOnly) {
  std::string text = "ab";
  pad_with_blanks(text, 5);
  EXPECT_EQ(text, "ab   ");
  pad_with_blanks(text, 3);
  EXPECT_EQ(text, "ab   ");
}

TEST(CopyBlankPadded, FillsOrCutsTheFieldWithoutTerminator) {
  std::array<char, 6> field;
  // The '#' filler makes any position left unwritten visible. Later calls likewise have to
  // overwrite what the previous one left.
  field.fill('#');
  copy_blank_padded(field, "Rent");
  EXPECT_EQ(std::string(field.begin(), field.end()), "Rent  ");
  copy_blank_padded(field, "Groceries");
  EXPECT_EQ(std::string(field.begin(), field.end()), "Grocer");
  copy_blank_padded(field, "");
  EXPECT_EQ(std::string(field.begin(), field.end()), "      ");
}

// Unlike pad_with_blanks, this also cuts a text that is too long.
TEST(BlankPadded, GivesExactlyTheWidth) {
  EXPECT_EQ(blank_padded("1 5", 4), "1 5 ");
  EXPECT_EQ(blank_padded("12345", 4), "1234");
  EXPECT_EQ(blank_padded("", 2), "  ");
}

TEST(WithoutBlanks, TrailingAndSurrounding) {
  EXPECT_EQ(without_trailing_blanks("  a b  "), "  a b");
  EXPECT_EQ(without_surrounding_blanks("  a b  "), "a b");
  EXPECT_EQ(without_surrounding_blanks("     "), "");
  EXPECT_EQ(without_trailing_blanks(""), "");
}

}  // namespace
}  // namespace kestril
