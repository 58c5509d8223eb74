#include "common/names.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril {
namespace {

struct NameCase {
  std::string a;
  std::string b;
  int expected;  // sign of the comparison
};

int sign(std::weak_ordering order) { return order < 0 ? -1 : order > 0 ? 1 : 0; }

TEST(CompareNames, IgnoresCaseAndSurroundingBlanks) {
  const NameCase cases[] = {
      {"Rent", " RENT  ", 0},
      {"rent", "Rent", 0},
      {"", "   ", 0},
      {"Auto Fuel", "AUTO FUEL ", 0},
      {"Auto  Fuel", "Auto Fuel", -1},  // inner blanks count
      {"Rent", "Rental", -1},
      {"Rental", "rent", 1},
      {"Groceries", "gas", 1},
      {"", "A", -1},
      {"a", "B", -1},
      {"Z", "a", 1},
      {"[", "a", 1},         // "[" is after "Z" once "a" folds to "A"
      {"\x80", "z", 1},      // bytes compare unsigned
      {"\x81", "\x9a", -1},  // only a-z fold
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(compare_names(c.a, c.b)), c.expected) << "\"" << c.a << "\" vs \"" << c.b << "\"";
    EXPECT_EQ(sign(compare_names(c.b, c.a)), -c.expected) << "\"" << c.b << "\" vs \"" << c.a << "\"";
    EXPECT_EQ(names_equal(c.a, c.b), c.expected == 0) << "\"" << c.a << "\" vs \"" << c.b << "\"";
  }
}

}  // namespace
}  // namespace kestril
