#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/amount.h"

namespace kestril {
namespace {

struct ParseCase {
  std::string text;
  std::optional<Amount> expected;
};

TEST(ParseAmountText, ReadsDigitsSignAndStopsAtOtherCharacters) {
  const ParseCase cases[] = {
      {"", 0},
      {"   ", 0},
      {"000", 0},
      {"  00012", 12},
      {"123456", 123456},
      {"-5", -5},
      {"-05", -5},
      {" -0012", -12},
      {"-00", 0},
      {"999999999", 999'999'999},
      {"-999999999", -999'999'999},
      {"0000999999999", 999'999'999},  // leading zeros are not digits of the value
      {"-000999999999", -999'999'999},
      {"1000000000", std::nullopt},  // a tenth digit
      {"-1234567890", std::nullopt},
      {"12.34", 12},  // the first non-digit ends the number
      {"12a", 12},
      {"abc", 0},
      {"1 2", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_amount_text(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

struct FormatCase {
  Amount value;
  int width;
  std::string expected;
};

TEST(FormatAmountText, WritesDigitsWithCentsLastAndStarsWhenTooWide) {
  const FormatCase cases[] = {
      {0, 9, "00"},
      {5, 9, "05"},
      {-5, 9, "-05"},
      {123456, 9, "123456"},
      {-123456, 12, "-123456"},
      {999'999'999, 9, "999999999"},    // seven dollar digits fit width 9
      {1'000'000'000, 9, "*******00"},  // eight do not
      {-999'999'999, 9, "*******99"},   // nor does a sign with seven
      {-999'999'999, 12, "-999999999"},
      {2'147'483'647, 12, "2147483647"},
      {-2'147'483'647 - 1, 12, "-2147483648"},
      {12345, 4, "**45"},
      {99, 2, "99"},
      {100, 2, "00"},  // no room at all for the dollars
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_amount_text(c.value, c.width), c.expected) << "value " << c.value << " width " << c.width;
  }
}

// A payment column holds the magnitude of a negative amount; the lowest
// Amount's magnitude has no Amount of its own.
TEST(FormatAmountMagnitudeText, WritesTheMagnitudeOfEveryAmount) {
  constexpr Amount kLowest = -2'147'483'647 - 1;
  const FormatCase cases[] = {
      {0, 9, "00"},
      {-5, 9, "05"},
      {5, 9, "05"},
      {-999'999'999, 9, "999999999"},  // the largest payment entered
      {-1'000'000'000, 9, "*******00"},
      {kLowest, 12, "2147483648"},
      {kLowest, 9, "*******48"},
      {kLowest + 1, 12, "2147483647"},
      {2'147'483'647, 9, "*******47"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_amount_magnitude_text(c.value, c.width), c.expected)
        << "value " << c.value << " width " << c.width;
  }
}

TEST(FormatAmountText, ParsesBackToTheSameValue) {
  for (Amount value : {0, 1, -1, 99, -100, 123456, -987654321, 999'999'999}) {
    EXPECT_EQ(parse_amount_text(format_amount_text(value, 12)), value) << "value " << value;
  }
}

}  // namespace
}  // namespace kestril
