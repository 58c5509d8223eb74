// Control codes as typed in a page setup and as the printer gets them.
#include "reports/print/control_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril::test {
namespace {

using namespace std::string_literals;

TEST(ControlCodes, BackslashesAndDecimalCodes) {
  struct Case {
    std::string typed, sent;
  };
  const Case cases[] = {
      {"\\27E",
       "\x1B"
       "E"},
      {"\\0270",
       "\x1B"
       "0"},  // three digits at most
      {"\\27\\15", "\x1B\x0F"},
      {"\\\\27", "\\27"},  // a doubled backslash is one, the digits are text
      {"A\\B", "A\\B"},    // a backslash before anything else stays
      {"end\\", "end\\"},
      {"\\300", "\x2C"},  // 300 as a byte
      {"\\999", "\xE7"},
      {"\\0", "\x00"s},
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_control_codes(c.typed), c.sent) << c.typed;
}

}  // namespace
}  // namespace kestril::test
