#include "reports/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kestril {
namespace {

// Many texts of every length, some alike but for their last byte: each
// keeps its own value as the table grows, and is made once.
TEST(TextTable, EachTextKeepsItsValueAsTheTableGrows) {
  std::vector<std::string> texts = {""};
  for (std::size_t length = 1; length <= 40; ++length)
    for (const char last : {'a', 'b', ' '}) texts.push_back(std::string(length - 1, 'x') + last);
  TextTable<std::size_t> table;
  std::size_t made = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::size_t value = table.of(texts[i], [&](std::string_view text) {
        ++made;
        EXPECT_EQ(text, texts[i]);
        return i;
      });
      EXPECT_EQ(value, i) << "\"" << texts[i] << "\"";
    }
  EXPECT_EQ(made, texts.size());
}

// Texts that are alike but for a byte or a trailing blank are told apart;
// the same text is found again.
TEST(TextTable, SameText) {
  struct Case {
    std::string_view a, b;
    bool same;
  };
  for (const Case& c :
       {Case{"", "", true}, Case{"@Groceries                     ", "@Groceries                     ", true},
        Case{"@Groceries                     ", "@Groceries                    x", false},
        Case{"@Groceries", "@Groceries ", false}, Case{"abc", "abd", false}}) {
    TextTable<int> table;
    int made = 0;
    const auto make = [&made](std::string_view) { return ++made; };
    const int first = table.of(c.a, make);
    EXPECT_EQ(table.of(c.b, make) == first, c.same) << "\"" << c.a << "\" and \"" << c.b << "\"";
  }
}

}  // namespace
}  // namespace kestril
