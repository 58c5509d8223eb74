// What an exported amount counts under: the category path of a memo, and
// a split transaction whole or line by line, as the @Category report counts.
#include "tools/export/category_paths.h"

#include <gtest/gtest.h>

#include "common/padding.h"

namespace kestril {
namespace {

// Sorted by name: Auto 0, Food 1, Gas 2, Odd:Name/1 3.
CategoryCatalog catalog() {
  return CategoryCatalog({{.name = "Gas"}, {.name = "Auto"}, {.name = "Food"}, {.name = "Odd:Name/1"}});
}

SplitLine line(Amount amount, const char* memo) { return {.amount = amount, .memo = blank_padded(memo, 31)}; }

TEST(CategoryPath, NestsTheCategoriesOfATextInTheirOrderUpToTheFirstUnknownOne) {
  struct Case {
    const char* text;
    CategoryPath path;
  };
  const Case cases[] = {
      {"", {}},
      {"no category", {}},
      {"@Auto", {0}},
      {"@auto @GAS fill-up", {0, 2}},
      {"fill-up @Gas @Auto", {2, 0}},
      {"@Auto @Unknown @Gas", {0}},
      {"@Unknown @Auto", {}},
      {"@ @Auto", {}},
      {"@Auto @Auto", {0, 0}},
      {"x@Food", {1}},
      {"@Auto                         ", {0}},
  };
  for (const Case& c : cases) EXPECT_EQ(categoryPath(catalog(), c.text), c.path) << c.text;
}

TEST(CategoryPath, NamesEachLevelWithItsReservedCharactersReplaced) {
  EXPECT_EQ(pathText(catalog(), {0, 2}, ":"), "Auto:Gas");
  EXPECT_EQ(pathText(catalog(), {3, 1}, ":"), "Odd_Name/1:Food");
  EXPECT_EQ(pathText(catalog(), {3}, ":/[]"), "Odd_Name_1");
  EXPECT_EQ(pathText(catalog(), {}, ":"), "");
}

TEST(CountedAmounts, TakeATransactionWithoutSplitLinesWhole) {
  const auto counted = countedAmounts(catalog(), -500, "@Auto @Gas", {});
  ASSERT_EQ(counted.size(), 1u);
  EXPECT_EQ(counted[0].amount, -500);
  EXPECT_EQ(counted[0].path, (CategoryPath{0, 2}));
  EXPECT_FALSE(counted[0].income);
  EXPECT_TRUE(countedAmounts(catalog(), 0, "", {})[0].income);
}

// A line naming a category counts line by line, each line under the memo's
// path followed by its own, and a line without one by its own sign.
TEST(CountedAmounts, TakeSplitLinesOneByOneWhenALineNamesACategory) {
  const std::vector<SplitLine> lines = {line(-600, "@Food weekly"), line(-300, "@Gas"), line(200, "")};
  const auto counted = countedAmounts(catalog(), -700, "@Auto", lines);
  ASSERT_EQ(counted.size(), 3u);
  EXPECT_EQ(counted[0].path, (CategoryPath{0, 1}));
  EXPECT_EQ(counted[1].path, (CategoryPath{0, 2}));
  EXPECT_EQ(counted[2].path, (CategoryPath{0}));
  EXPECT_EQ(counted[2].amount, 200);
  const auto unnamed = countedAmounts(catalog(), -700, "", lines);
  EXPECT_EQ(unnamed[2].path, CategoryPath{});
  EXPECT_TRUE(unnamed[2].income);
}

// Lines whose first "@" word names no category count where the whole
// transaction counts: under the memo's path, by the whole amount's sign.
TEST(CountedAmounts, TakeSplitLinesUnderTheMemoWhenNoLineNamesACategory) {
  const std::vector<SplitLine> lines = {line(-900, "hammer @Unknown @Food"), line(200, "refund")};
  for (const char* memo : {"@Auto tools", "tools"}) {
    const auto counted = countedAmounts(catalog(), -700, memo, lines);
    ASSERT_EQ(counted.size(), 2u) << memo;
    for (const CountedAmount& c : counted) {
      EXPECT_EQ(c.path, categoryPath(catalog(), memo)) << memo;
      EXPECT_FALSE(c.income) << memo;
    }
    EXPECT_EQ(counted[1].amount, 200);
  }
}

}  // namespace
}  // namespace kestril
