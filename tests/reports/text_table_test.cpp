#include "reports/text_table.h"

#include <gtest/gtest.h>

#include <string>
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

TEST(TextTable, SameText) {
  EXPECT_TRUE(same_text("", ""));
  EXPECT_TRUE(same_text("@Groceries                     ", "@Groceries                     "));
  EXPECT_FALSE(same_text("@Groceries                     ", "@Groceries                    x"));
  EXPECT_FALSE(same_text("@Groceries", "@Groceries "));
  EXPECT_FALSE(same_text("abc", "abd"));
}

}  // namespace
}  // namespace kestril
