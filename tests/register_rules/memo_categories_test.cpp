#include "register/rules/memo_categories.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kestril {

void PrintTo(const CategoryWord& word, std::ostream* out) { *out << "@" << word.name << " at " << word.at; }

namespace {

struct WordsCase {
  std::string memo;
  std::vector<CategoryWord> expected;
};

TEST(CategoryWords, AtWordsInOrder) {
  const WordsCase cases[] = {
      {"Rent @Housing", {{5, "Housing"}}},
      {"@Food @Gas", {{0, "Food"}, {6, "Gas"}}},
      {"  @Auto   @Gas  ", {{2, "Auto"}, {10, "Gas"}}},
      {"Gas @", {{4, ""}}},  // a final "@" asks for the list
      {"Gas @    ", {{4, ""}}},
      {"@", {{0, ""}}},
      {"@ mid @Auto", {{6, "Auto"}}},  // an "@" alone elsewhere is nothing
      {"@@", {{0, "@"}}},
      {"@@ @", {{0, "@"}, {3, ""}}},
      {"@Auto@Gas", {{0, "Auto@Gas"}}},
      {"a@b @c@d", {{4, "c@d"}}},  // only words that start with "@"
      {"mail@home.com", {}},
      {"no category", {}},
      {"", {}},
      {"     ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(category_words(c.memo), c.expected) << "memo \"" << c.memo << "\"";
}

// A word runs to the next blank whatever it holds.
TEST(CategoryWords, EveryPrintableCharacterInAName) {
  std::string name;
  for (int code = '!'; code <= 255; ++code) name.push_back(static_cast<char>(code));
  const std::string memo = "Paid @" + name + " @x";
  EXPECT_EQ(category_words(memo), (std::vector<CategoryWord>{{5, name}, {7 + name.size(), "x"}}));
}

TEST(CategoryWords, SpanCoversTheWord) {
  const auto words = category_words("Paid @Gass today");
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0].span(), (MemoSpan{5, 5}));
}

struct RequirementCase {
  std::string memo;
  std::vector<std::string_view> splits;
  bool met;
};

TEST(CategoryRequirement, MemoOrEverySplitLine) {
  const RequirementCase cases[] = {
      {"Rent @Housing", {}, true},
      {"x@y", {}, true},  // an "@" anywhere
      {"Rent", {}, false},
      {"", {}, false},
      {"Rent", {"@Food", "fuel @Gas"}, true},
      {"Rent", {"@Food", "tip"}, false},
      {"Rent", {"@Food", ""}, false},
      {"@Auto", {"tip"}, true},
      {"", {"@"}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(category_requirement_met(c.memo, c.splits), c.met) << "memo \"" << c.memo << "\"";
  }
}

struct TypedCase {
  std::string memo;
  std::size_t cursor;
  MemoSpan span;
  std::string name;
};

TEST(WordBeforeCursor, TheTypedStartOfAName) {
  const TypedCase cases[] = {
      {"Rent @Hou", 9, {5, 4}, "Hou"}, {"Rent @Hou", 7, {5, 2}, "H"}, {"Rent @Hou", 5, {5, 0}, ""},  // after a blank
      {"Rent ", 5, {5, 0}, ""},        {"Rent", 0, {0, 0}, ""},                                      // at the start
      {"Rent", 2, {0, 2}, "Re"},       {"@Ho", 3, {0, 3}, "Ho"},      {"a @", 3, {2, 1}, ""},       {"", 0, {0, 0}, ""},
  };
  for (const auto& c : cases) {
    const TypedCategoryWord typed = word_before_cursor(c.memo, c.cursor);
    EXPECT_EQ(typed.span, c.span) << "\"" << c.memo << "\" at " << c.cursor;
    EXPECT_EQ(typed.name, c.name) << "\"" << c.memo << "\" at " << c.cursor;
  }
}

struct InsertCase {
  std::string memo;
  MemoSpan replaced;
  std::string name;
  std::size_t width;
  bool fits;
  std::string expected;
  std::size_t cursor;
};

TEST(InsertCategoryInMemo, BlankAfterAndSqueezing) {
  const InsertCase cases[] = {
      // A blank follows when the name ends the text and there is room.
      {"Rent ", {5, 0}, "Housing", 31, true, "Rent @Housing ", 14},
      {"Rent @Hou", {5, 4}, "Housing", 31, true, "Rent @Housing ", 14},
      {"Gas @", {4, 1}, "Utilities", 31, true, "Gas @Utilities ", 15},
      {"@Food @Gass for car", {6, 5}, "Gas", 31, true, "@Food @Gas for car", 10},
      {"", {0, 0}, "Rent", 31, true, "@Rent ", 6},
      // At the start of a memo, or before a word, a blank keeps the word apart.
      {"Rent for May", {0, 0}, "Housing", 31, true, "@Housing Rent for May", 8},
      {"Rent", {0, 0}, "Gas", 9, true, "@Gas Rent", 4},
      {"Rent", {0, 0}, "Gas", 8, false, "Rent", 0},
      {"Rent  x", {0, 0}, "Gas", 11, true, "@Gas Rent x", 4},
      {std::string(25, 'x'), {25, 0}, "Rent", 31, true, std::string(25, 'x') + "@Rent ", 31},
      {std::string(26, 'x'), {26, 0}, "Rent", 31, true, std::string(26, 'x') + "@Rent", 31},
      // 31 characters with double blanks: the last runs give up a blank
      // each until the category fits; the cursor follows the squeeze.
      {"Rent  for  May  and  June  27 @", {30, 1}, "Gas", 31, true, "Rent  for  May and June 27 @Gas", 31},
      {"Rent    @", {8, 1}, "Housing", 13, true, "Rent @Housing", 13},
      {"Rent    @", {8, 1}, "Housing", 12, false, "Rent    @", 9},
      // Only what must go goes: the trailing blanks first, then from the
      // last run, blanks after the cursor as well.
      {"@Fo  for   car   ", {0, 3}, "Food", 19, true, "@Food  for   car   ", 5},
      {"@Fo  for   car   ", {0, 3}, "Food", 16, true, "@Food  for   car", 5},
      {"@Fo  for   car   ", {0, 3}, "Food", 15, true, "@Food  for  car", 5},
      {"@Fo  for   car   ", {0, 3}, "Food", 13, true, "@Food for car", 5},
      {"Rent @H     ", {5, 2}, "Housing", 14, true, "Rent @Housing ", 13},
      {"Rent @H     ", {5, 2}, "Housing", 13, true, "Rent @Housing", 13},
      // No blank to spare: "Memo Full", nothing changed.
      {"Rent @H     ", {5, 2}, "Housing", 12, false, "Rent @H     ", 7},
      {"Paid the plumber for the sink @", {30, 1}, "Home", 31, false, "Paid the plumber for the sink @", 31},
  };
  for (const auto& c : cases) {
    const MemoInsertion inserted = insert_category_in_memo(c.memo, c.replaced, c.name, c.width);
    EXPECT_EQ(inserted.fits, c.fits) << "\"" << c.memo << "\" + " << c.name;
    EXPECT_EQ(inserted.memo, c.expected) << "\"" << c.memo << "\" + " << c.name;
    EXPECT_EQ(inserted.cursor, c.cursor) << "\"" << c.memo << "\" + " << c.name;
    EXPECT_LE(inserted.memo.size(), std::max(c.width, c.memo.size()));
  }
}

TEST(CleanCategoryName, BlanksAndTheMark) {
  const std::pair<std::string, std::string> cases[] = {
      {"Gas", "Gas"},
      {"  @Auto Repair ", "Auto_Repair"},
      {" @ Auto", "_Auto"},
      {"@@x", "@x"},
      {"@", ""},
      {"   ", ""},
      {"a  b", "a__b"},
      {"Abcdefghijklmno   ", "Abcdefghijklmno"},  // 15 characters and trailing blanks
  };
  for (const auto& [typed, cleaned] : cases) EXPECT_EQ(clean_category_name(typed), cleaned) << "\"" << typed << "\"";
}

}  // namespace
}  // namespace kestril
