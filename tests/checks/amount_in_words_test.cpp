/*
 * Checks how an amount of money is spelled out for a check, first as a full line padded with
 * asterisks, then as the dollar words alone. Tables of worked cases run through one loop each.
 * They follow the text as the width shrinks: full words, then shortened words such as Thsnd, then
 * numerals, and at last asterisks in place of the dollars. The cents take eleven characters, as in
 * " and 00/100", so the dollars have the width less eleven.
 */
#include "checks/amount_in_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace kestril {
namespace {

// The expected line is kept in two parts, the words and the number of asterisks that fill it, so a
// row can be checked by eye.
struct LineCase {
  Amount cents;
  int width;
  std::string words;  // the text before the asterisks
  int asterisks;
};

void expect_lines(std::span<const LineCase> cases) {
  for (const auto& c : cases) {
    // This tests the table, not the code: the two parts must add up to the width, as 15 and 44
    // make 59 for "Zero and 00/100". A bad row ends the loop at once.
    ASSERT_EQ(static_cast<int>(c.words.size()) + c.asterisks, c.width) << "bad case " << c.words;
    const std::string line = check_amount_line(c.cents, c.width);
    EXPECT_EQ(line, c.words + std::string(static_cast<std::size_t>(c.asterisks), '*'))
        << "cents " << c.cents << " width " << c.width;
  }
}

// Every worked line at the screen's width and the three print widths.
TEST(CheckAmountLine, WorkedLinesAtEveryWidth) {
  // The digit separators set off the cents, so 12'345'67 is 12,345.67. For 1,111,111.11 the full
  // words need 58 characters. Width 59 leaves 48, which the shortened words fill exactly, with no
  // asterisk left over. Width 80 leaves 69, so there the full words stay.
  const LineCase cases[] = {
      {0, 59, "Zero and 00/100", 44},
      {0, 66, "Zero and 00/100", 51},
      {0, 80, "Zero and 00/100", 65},
      {0, 122, "Zero and 00/100", 107},
      {57, 59, "Zero and 57/100", 44},
      {57, 66, "Zero and 57/100", 51},
      {57, 80, "Zero and 57/100", 65},
      {57, 122, "Zero and 57/100", 107},
      {100'00, 59, "One Hundred and 00/100", 37},
      {100'00, 66, "One Hundred and 00/100", 44},
      {100'00, 80, "One Hundred and 00/100", 58},
      {100'00, 122, "One Hundred and 00/100", 100},
      {21'00, 59, "Twenty-One and 00/100", 38},
      {21'00, 66, "Twenty-One and 00/100", 45},
      {21'00, 80, "Twenty-One and 00/100", 59},
      {21'00, 122, "Twenty-One and 00/100", 101},
      {1'017'00, 59, "One Thousand Seventeen and 00/100", 26},
      {1'017'00, 66, "One Thousand Seventeen and 00/100", 33},
      {1'017'00, 80, "One Thousand Seventeen and 00/100", 47},
      {1'017'00, 122, "One Thousand Seventeen and 00/100", 89},
      {1'000'100'00, 59, "One Million One Hundred and 00/100", 25},
      {1'000'100'00, 66, "One Million One Hundred and 00/100", 32},
      {1'000'100'00, 80, "One Million One Hundred and 00/100", 46},
      {1'000'100'00, 122, "One Million One Hundred and 00/100", 88},
      {12'345'67, 59, "Twelve Thousand Three Hundred Forty-Five and 67/100", 8},
      {12'345'67, 66, "Twelve Thousand Three Hundred Forty-Five and 67/100", 15},
      {12'345'67, 80, "Twelve Thousand Three Hundred Forty-Five and 67/100", 29},
      {12'345'67, 122, "Twelve Thousand Three Hundred Forty-Five and 67/100", 71},
      {1'111'111'11, 59, "One Mill One Hndrd Eleven Thsnd One Hndrd Eleven and 11/100", 0},
      {1'111'111'11, 66, "One Mill One Hndrd Eleven Thsnd One Hndrd Eleven and 11/100", 7},
      {1'111'111'11, 80, "One Million One Hundred Eleven Thousand One Hundred Eleven and 11/100", 11},
      {1'111'111'11, 122, "One Million One Hundred Eleven Thousand One Hundred Eleven and 11/100", 53},
      {7'777'777'77, 59, "7 Mill 7 Hndrd 77 Thsnd 7 Hndrd 77 and 77/100", 14},
      {7'777'777'77, 66, "7 Mill 7 Hndrd 77 Thsnd 7 Hndrd 77 and 77/100", 21},
      {7'777'777'77, 80, "Seven Mill Seven Hndrd Seventy-Seven Thsnd Seven Hndrd Seventy-Seven and 77/100", 1},
      {7'777'777'77, 122, "Seven Million Seven Hundred Seventy-Seven Thousand Seven Hundred Seventy-Seven and 77/100",
       33},
      {4'714'714'00, 59, "4 Mill 7 Hndrd 14 Thsnd 7 Hndrd 14 and 00/100", 14},
      {4'714'714'00, 66, "4 Mill 7 Hndrd 14 Thsnd 7 Hndrd 14 and 00/100", 21},
      {4'714'714'00, 80, "Four Million Seven Hundred Fourteen Thousand Seven Hundred Fourteen and 00/100", 2},
      {4'714'714'00, 122, "Four Million Seven Hundred Fourteen Thousand Seven Hundred Fourteen and 00/100", 44},
  };
  expect_lines(cases);
}

TEST(CheckAmountLine, SmallestAndLargestAmounts) {
  // Cents below ten keep two digits, so 1 gives 01/100. At width 80 the largest amount has 69
  // places, and its full words need 71, so they are shortened to 61.
  const LineCase cases[] = {
      {0, 59, "Zero and 00/100", 44},
      {1, 59, "Zero and 01/100", 44},
      {1'00, 59, "One and 00/100", 45},
      {9'999'999'99, 59, "9 Mill 9 Hndrd 99 Thsnd 9 Hndrd 99 and 99/100", 14},
      {9'999'999'99, 66, "9 Mill 9 Hndrd 99 Thsnd 9 Hndrd 99 and 99/100", 21},
      {9'999'999'99, 80, "Nine Mill Nine Hndrd Ninety-Nine Thsnd Nine Hndrd Ninety-Nine and 99/100", 8},
      {9'999'999'99, 122, "Nine Million Nine Hundred Ninety-Nine Thousand Nine Hundred Ninety-Nine and 99/100", 40},
  };
  expect_lines(cases);
}

// At width 59 the words have 48 places: the longest texts that fit at each
// stage, and the first ones that do not.
TEST(CheckAmountLine, LongestWordsAtTheScreenWidth) {
  // The full words of 77,753 take exactly 48 places and stay. Those of 77,773 would take 50, so
  // they are shortened to 45. For 1,111,116 even the shortened words need 49, one too many, so
  // numerals are used.
  const LineCase cases[] = {
      {77'753'00, 59, "Seventy-Seven Thousand Seven Hundred Fifty-Three and 00/100", 0},
      {77'773'00, 59, "Seventy-Seven Thsnd Seven Hndrd Seventy-Three and 00/100", 3},
      {1'111'116'00, 59, "1 Mill 1 Hndrd 11 Thsnd 1 Hndrd 16 and 00/100", 14},
      {1'777'777'00, 59, "1 Mill 7 Hndrd 77 Thsnd 7 Hndrd 77 and 00/100", 14},
  };
  expect_lines(cases);
}

TEST(CheckAmountLine, ScaleEndsLeaveNoBlankBeforeTheCents) {
  // A group of zeros adds neither words nor a blank, so 2,000 ends in "Thousand" and a single
  // blank comes before "and".
  const LineCase cases[] = {
      {2'000'00, 59, "Two Thousand and 00/100", 36},
      {3'000'000'00, 59, "Three Million and 00/100", 35},
      {5'000'400'00, 59, "Five Million Four Hundred and 00/100", 23},
      {40'000'00, 59, "Forty Thousand and 00/100", 34},
  };
  expect_lines(cases);
}

TEST(CheckAmountLine, NegativeAmountsAreWrittenAsTheirMagnitude) {
  EXPECT_EQ(check_amount_line(-12'345'67, 80), check_amount_line(12'345'67, 80));
  // The smallest value is one cent further from zero than the largest: 21,474,836.48 against
  // 21,474,836.47. Its magnitude does not fit the signed type, so simply negating it would
  // overflow.
  const LineCase cases[] = {
      {std::numeric_limits<Amount>::max(), 59, "21 Mill 4 Hndrd 74 Thsnd 8 Hndrd 36 and 47/100", 13},
      {std::numeric_limits<Amount>::min(), 59, "21 Mill 4 Hndrd 74 Thsnd 8 Hndrd 36 and 48/100", 13},
  };
  expect_lines(cases);
}

TEST(CheckAmountLine, NarrowWidthsNeverOverflow) {
  // Width 12 leaves one place for the dollars: 5 fits as a numeral, 15 does not and becomes one
  // asterisk. Width 14 leaves three places, too few for "1 Hndrd 23", so all three become
  // asterisks. At width 11 and below there is no room for dollars, and the whole line is
  // asterisks.
  const LineCase cases[] = {
      {5'00, 12, "5 and 00/100", 0},
      {15'00, 12, "* and 00/100", 0},
      {15'00, 13, "15 and 00/100", 0},
      {123'00, 14, "*** and 00/100", 0},
      {123'00, 11, "", 11},
      {0, 1, "", 1},
      {0, 0, "", 0},
  };
  expect_lines(cases);
  // A negative width stays out of the table, because no words and asterisks can add up to it.
  EXPECT_EQ(check_amount_line(5'00, -4), "");
}

// Here the width is only a limit: words that fit are returned without padding.
struct WordsCase {
  std::uint32_t dollars;
  int width;
  std::string expected;
};

TEST(DollarsInWords, GroupsScalesAndShortening) {
  // The last three rows mark the exact edge for the largest 32-bit count. Its shortened words are
  // 88 characters long, so they fit at width 88, and width 87 forces numerals. Its millions group
  // is 4,294, which needs a thousand and a hundred of its own.
  const WordsCase cases[] = {
      {0, 60, "Zero"},
      {7, 60, "Seven"},
      {10, 60, "Ten"},
      {19, 60, "Nineteen"},
      {40, 60, "Forty"},
      {45, 60, "Forty-Five"},
      {100, 60, "One Hundred"},
      {1'000, 60, "One Thousand"},
      {2'000'000, 60, "Two Million"},
      {1'001'001, 60, "One Million One Thousand One"},
      {40, 2, "40"},  // a tens numeral alone keeps its 0
      {77, 2, "77"},  // 70-7 joined
      {17, 2, "17"},  // Seventeen before Seven
      {68, 2, "68"},  // Sixty and Eighty before Six and Eight
      {99, 1, "*"},
      {99, 0, ""},
      {99, -5, ""},
      // Abbreviation and numerals cover the whole text, the millions' own
      // thousands included.
      {std::numeric_limits<std::uint32_t>::max(), 200,
       "Four Thousand Two Hundred Ninety-Four Million Nine Hundred Sixty-Seven Thousand Two Hundred "
       "Ninety-Five"},
      {std::numeric_limits<std::uint32_t>::max(), 88,
       "Four Thsnd Two Hndrd Ninety-Four Mill Nine Hndrd Sixty-Seven Thsnd Two Hndrd Ninety-Five"},
      {std::numeric_limits<std::uint32_t>::max(), 87, "4 Thsnd 2 Hndrd 94 Mill 9 Hndrd 67 Thsnd 2 Hndrd 95"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dollars_in_words(c.dollars, c.width), c.expected) << c.dollars << " at width " << c.width;
  }
}

// The longest words of any 32-bit count fit the working text.
TEST(DollarsInWords, LongestUnshortenedText) {
  // Three and Seven are among the longest digit names, and Seventy-Seven is as long as any tens
  // and units get. The first digit is 3 because a 32-bit count ends a little above 4 billion.
  // Width 200 keeps the words from being shortened.
  const std::string words = dollars_in_words(3'777'777'777, 200);
  EXPECT_EQ(words,
            "Three Thousand Seven Hundred Seventy-Seven Million Seven Hundred Seventy-Seven Thousand "
            "Seven Hundred Seventy-Seven");
  EXPECT_EQ(words.size(), 115u);
}

}  // namespace
}  // namespace kestril
