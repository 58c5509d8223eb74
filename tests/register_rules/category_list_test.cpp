/*
 * Checks the category functions on a memorized list held in memory, with no account or screen. The
 * helpers build a list by saving names one at a time and read the names back by their place among
 * the categories. Tests that change an entry first look up its position and hand it to
 * save_category(), which replaces that entry instead of adding one. Refused saves must leave the
 * list as it was.
 */
#include "register/rules/category_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestril {
namespace {

// A checked, empty list of `capacity` bytes.
MemorizedList emptyList(std::size_t capacity = 2000) {
  MemorizedList list(capacity);
  (void)list.loadArea(0);
  (void)list.check();
  // Starts each list as unchanged, so changed() later tells of the test's own saves.
  list.clearChanged();
  return list;
}

std::vector<std::string> namesOf(const MemorizedList& list) {
  std::vector<std::string> names;
  for (int index = 0; index < category_count(list); ++index)
    names.push_back(category_entry(list, *category_at(list, index)).name);
  return names;
}

MemorizedList withCategories(const std::vector<std::string>& names) {
  MemorizedList list = emptyList();
  for (const std::string& name : names) EXPECT_TRUE(save_category(list, {.name = name}));
  list.clearChanged();
  return list;
}

TEST(CategoryList, NewCategoriesGoInNameOrder) {
  MemorizedList list = withCategories({"Rent", "auto", "Groceries", "Zoo"});
  // Order ignores case: by character code "auto" would come last, behind "Zoo".
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"auto", "Groceries", "Rent", "Zoo"}));
  // Memorized transactions in between do not count among them.
  ASSERT_TRUE(list.insertListEntry(MemorizedEntry{.description = "Bayline"}.encode()));
  ASSERT_TRUE(save_category(list, {.name = "Dining"}));
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"auto", "Dining", "Groceries", "Rent", "Zoo"}));
  EXPECT_TRUE(list.changed());
}

TEST(CategoryList, FindsANameWhateverItsCase) {
  const MemorizedList list = withCategories({"Housing", "Gas", "Food"});
  // Blanks around the name are ignored, but the rest must match in full: neither the shorter
  // "Hous" nor the longer "Housings" finds Housing.
  const struct {
    std::string name;
    const char* found;
  } cases[] = {
      {"Housing", "Housing"}, {"housing", "Housing"}, {"HOUSING  ", "Housing"}, {" Gas", "Gas"}, {"Hous", nullptr},
      {"Housings", nullptr},  {"", nullptr},          {"@Food", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<FoundCategory> found = find_category(list, c.name);
    EXPECT_EQ(found.has_value(), c.found != nullptr) << c.name;
    if (found && c.found) {
      EXPECT_EQ(found->entry.name, c.found) << c.name;
    }
  }
}

TEST(CategoryList, ThePositionToOpenTheListAt) {
  // The place is the first name not below the text: "Gasoline" sorts behind Gas and gives Rent, 2.
  // Past the end it is the last name, and an empty list gives -1.
  const MemorizedList list = withCategories({"Auto", "Gas", "Rent"});
  EXPECT_EQ(category_position(list, "").ordinal, 0);
  EXPECT_EQ(category_position(list, "g").ordinal, 1);
  EXPECT_EQ(category_position(list, "Gas").ordinal, 1);
  EXPECT_EQ(category_position(list, "Gasoline").ordinal, 2);
  EXPECT_EQ(category_position(list, "Zoo").ordinal, 2);  // the last one
  EXPECT_EQ(category_position(emptyList(), "Auto").ordinal, -1);
}

TEST(CategoryList, SavingAnExistingNameReplacesIt) {
  MemorizedList list = withCategories({"Auto", "Gas", "Rent"});
  const std::optional<FoundCategory> gas = find_category(list, "GAS");
  ASSERT_TRUE(gas);
  ASSERT_TRUE(save_category(list, {.name = "Gas", .description = "Fuel"}, gas->position));
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"Auto", "Gas", "Rent"}));
  EXPECT_EQ(find_category(list, "gas")->entry.description, "Fuel");
}

TEST(CategoryList, AFullListRefusesAndKeepsWhatItHad) {
  // Leaves 33 bytes for entries. The first takes 17, so 16 remain and a second of the same size is
  // one byte short.
  MemorizedList list = emptyList(kEmptyListUsedSize + 1 + 16 + 16);
  ASSERT_TRUE(save_category(list, {.name = "Auto12"}));  // 17 bytes
  EXPECT_FALSE(save_category(list, {.name = "Bank12"}));
  EXPECT_EQ(namesOf(list), std::vector<std::string>{"Auto12"});
  // A longer description for the one there does not fit either: it stays.
  const ListPosition auto12 = find_category(list, "Auto12")->position;
  EXPECT_FALSE(save_category(list, {.name = "Auto12", .description = "Fuel and repairs"}, auto12));
  EXPECT_EQ(find_category(list, "Auto12")->entry, (CategoryEntry{.name = "Auto12"}));
  EXPECT_TRUE(save_category(list, {.name = "Auto12", .description = "F"}, auto12));
}

TEST(CategoryList, NamesOfFifteenCharactersAreKeptWhole) {
  MemorizedList list = emptyList();
  ASSERT_TRUE(save_category(list, {.name = "Fifteen_charact"}));
  // The lookup differs in case and has trailing blanks, so it also shows that a name of full
  // length is compared without them.
  EXPECT_TRUE(find_category(list, "fifteen_charact   "));
}

}  // namespace
}  // namespace kestril
