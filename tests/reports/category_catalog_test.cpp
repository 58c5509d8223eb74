/*
 * Checks how a catalog orders and finds its categories, and how next_category walks the "@" words
 * of a text. Both tests use one small catalog, given out of order, with mixed case and one
 * excluded entry. The walk is checked call by call on a single cursor, since each call starts
 * where the last one stopped.
 */
#include "reports/category_catalog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kestril {
namespace {

CategoryCatalog sample_catalog() {
  return CategoryCatalog({
      {.name = "Gas"},
      {.name = "Auto", .description = "Automobile"},
      {.reportFlag = true, .name = "Hidden", .description = "Left out"},
      {.name = "auto2"},
  });
}

TEST(CategoryCatalog, SortedAndFoundByName) {
  const CategoryCatalog catalog = sample_catalog();
  ASSERT_EQ(catalog.size(), 4u);
  EXPECT_EQ(catalog.at(0).name, "Auto");
  EXPECT_EQ(catalog.at(1).name, "auto2");
  // "auto2" ahead of "Gas" shows that case is ignored: by byte value, capitals would all come
  // first.
  EXPECT_EQ(catalog.at(2).name, "Gas");
  EXPECT_EQ(catalog.at(3).name, "Hidden");

  EXPECT_EQ(catalog.find("Auto"), 0u);
  EXPECT_EQ(catalog.find("AUTO"), 0u);
  EXPECT_EQ(catalog.find("auto2"), 1u);
  EXPECT_EQ(catalog.find("gas"), 2u);
  // Only a whole name matches, neither its beginning nor a longer word.
  EXPECT_EQ(catalog.find("Au"), std::nullopt);
  EXPECT_EQ(catalog.find("Gasoline"), std::nullopt);
  EXPECT_EQ(catalog.find(""), std::nullopt);
  EXPECT_EQ(CategoryCatalog({}).find("Auto"), std::nullopt);
}

// Each call's result and where the cursor stands after it.
struct Step {
  std::optional<std::string> name;  // none: no category
  // A word's end plus one blank: "@Auto @Gas" stops at 6, then at 10, the end of the text.
  std::size_t at;
};

struct WalkCase {
  std::string text;
  bool skipExcluded;
  std::vector<Step> steps;
};

// No category does not mean the text is done: "mail@home @Auto" gives none at 10, then Auto at 15.
// A word runs to the next blank, so "@Auto@Gas" is one unknown word. A skipped category gives none
// too, yet the cursor still passes it.
TEST(NextCategory, WalksTheAtWordsOfAText) {
  const CategoryCatalog catalog = sample_catalog();
  const WalkCase cases[] = {
      {"@Auto @Gas", false, {{"Auto", 6}, {"Gas", 10}, {std::nullopt, 10}}},
      {"Fuel @gas  for @AUTO", false, {{"Gas", 10}, {"Auto", 20}, {std::nullopt, 20}}},
      {"@Auto     ", false, {{"Auto", 6}, {std::nullopt, 10}}},  // a blank-padded field
      {"mail@home @Auto", false, {{std::nullopt, 10}, {"Auto", 15}}},
      {"@ @Auto", false, {{std::nullopt, 2}, {"Auto", 7}}},
      {"@Auto@Gas", false, {{std::nullopt, 9}}},
      {"Auto", false, {{std::nullopt, 4}}},
      {"", false, {{std::nullopt, 0}}},
      {"@", false, {{std::nullopt, 1}}},
      {"@Hidden @Gas", false, {{"Hidden", 8}, {"Gas", 12}}},
      {"@Hidden @Gas", true, {{std::nullopt, 8}, {"Gas", 12}}},
  };
  for (const auto& c : cases) {
    CategoryCursor cursor{c.text};
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const std::optional<std::size_t> found = next_category(catalog, cursor, c.skipExcluded);
      // The name comes from the catalog, so "@gas" is expected as "Gas".
      const std::optional<std::string> name = found ? std::optional(catalog.at(*found).name) : std::nullopt;
      EXPECT_EQ(name, c.steps[i].name) << "\"" << c.text << "\" step " << i;
      EXPECT_EQ(cursor.at, c.steps[i].at) << "\"" << c.text << "\" step " << i;
    }
  }
}

}  // namespace
}  // namespace kestril
