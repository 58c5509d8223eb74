// The arithmetic of the Calculator accessory.
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/calculator.h"

namespace kestril {
namespace {

// Types each key string into a fresh Calculator and compares the text it then displays with a
// table, so no row depends on the one before. displayAfter drops what press returns, so a refused
// key would go unnoticed there; a separate test checks that result.
std::string displayAfter(const std::string& keys) {
  Calculator calculator;
  for (char key : keys) (void)calculator.press(key);
  return calculator.display();
}

TEST(Calculator, WorksExactlyOnCents) {
  struct Case {
    const char* keys;
    const char* display;
  };
  const Case cases[] = {
      {"", "0.00"},        {"12.5*4=", "50.00"}, {"1/3=", "0.33"},
      {"2/3=", "0.67"},    {"0.1+0.2=", "0.30"}, {"10-25=", "-15.00"},
      {"2+3*4=", "20.00"},                                           // each operator applies the one before it
      {"7+", "7.00"},      {"7++2=", "9.00"},    {"1.234", "1.23"},  // two decimals at most
      {"1..5", "1.5"},     {"123\b", "12"},      {"5/0=", "Error"},
      {"5/0=C", "0.00"},   {"5/0=4", "4"},       {"999999999999*999999999999=", "Error"},
      {"-5=", "-5.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(displayAfter(c.keys), c.display) << c.keys;
}

TEST(Calculator, RefusesKeysItDoesNotKnow) {
  Calculator calculator;
  EXPECT_FALSE(calculator.press('x'));
  // A known key is accepted even when there is nothing to work out yet.
  EXPECT_TRUE(calculator.press('='));
}

}  // namespace
}  // namespace kestril
