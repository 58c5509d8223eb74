/*
 * Checks how cents become text of a fixed width. Each case goes through WideAmount::wrapped into
 * format_amount_fixed, where a positive width aligns right, a negative one aligns left and 0 means
 * no padding. Text that is too long first loses its commas and then turns its digits into
 * asterisks. split_amount_fixed follows the same rules but returns the dollars and the cents
 * apart.
 */
#include "common/amount_fixed.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril {
namespace {

struct FixedCase {
  std::int64_t cents;
  int width;
  std::string expected;
};

TEST(FormatAmountFixed, CommasPointSignAndAlignment) {
  const FixedCase cases[] = {
      {0, 0, ".00"},
      {5, 0, ".05"},
      {-5, 0, "-.05"},
      {100, 0, "1.00"},
      {123456, 0, "1,234.56"},
      {-123456, 0, "-1,234.56"},
      {100000, 0, "1,000.00"},
      {99999, 0, "999.99"},
      {123456789012, 0, "1,234,567,890.12"},
      {-5, 10, "      -.05"},
      {123456, 10, "  1,234.56"},
      {123456, -10, "1,234.56  "},
      {123456, 8, "1,234.56"},
      {123456, -8, "1,234.56"},
      {-123456, -11, "-1,234.56  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_amount_fixed(WideAmount::wrapped(c.cents), c.width), c.expected)
        << "cents " << c.cents << " width " << c.width;
  }
}

TEST(FormatAmountFixed, DropsCommasThenGivesStarsWhenTooLong) {
  // The sign and the point survive the overflow as long as there is room: -123456 in 6 characters
  // gives -**.** and in 4 gives -.**, while a width of 2 leaves only asterisks.
  const FixedCase cases[] = {
      {123456789, 10, "1234567.89"},  // "1,234,567.89" is 12 long
      {123456789, -12, "1,234,567.89"},
      {123456789, 11, " 1234567.89"},
      {123456, 7, "1234.56"},
      {123456, -7, "1234.56"},
      {-123456789, 10, "-******.**"},
      {1234567890, 10, "*******.**"},
      {-1234567890, -10, "-******.**"},
      {9999999999, 11, "99999999.99"},
      {123456, 6, "***.**"},
      {-123456, 6, "-**.**"},
      {123456, 3, ".**"},
      {-123456, 4, "-.**"},
      {123456, 2, "**"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_amount_fixed(WideAmount::wrapped(c.cents), c.width), c.expected)
        << "cents " << c.cents << " width " << c.width;
  }
}

// The magnitude of kMin is one cent more than kMax, so it has no positive counterpart within the
// range and cannot be formatted by simply negating it as a WideAmount.
TEST(FormatAmountFixed, HandlesTheWholeWideRange) {
  EXPECT_EQ(format_amount_fixed(WideAmount::wrapped(WideAmount::kMax), 0), "1,407,374,883,553.27");
  EXPECT_EQ(format_amount_fixed(WideAmount::wrapped(WideAmount::kMin), 0), "-1,407,374,883,553.28");
}

// The register shows amounts and running balances right-aligned in 10
// characters and the ending balance left-aligned in 16. A value too long
// for them keeps every digit it shows: commas go first, then all of it
// becomes overflow marks with the point and the sign.
TEST(FormatAmountFixed, TheRegisterWidthsAtTheirLimits) {
  // The shift is done in 64 bits because 2 to the 31st does not fit a signed 32-bit integer. In
  // cents it is 21,474,836.48.
  constexpr std::int64_t kAmountLimit = std::int64_t{1} << 31;
  const FixedCase cases[] = {
      {999'999'999, 10, "9999999.99"},  // the widest column text
      {1'000'000'000, 10, "*******.**"},
      {-99'999'999, 10, "-999999.99"},
      {-100'000'000, 10, "-******.**"},
      {kAmountLimit - 1, 10, "*******.**"},
      {-kAmountLimit, 10, "-******.**"},
      {kAmountLimit, -16, "21,474,836.48   "},
      {-kAmountLimit, -16, "-21,474,836.48  "},
      {-42'999'987'612, -16, "-429,999,876.12 "},
      {99'999'999'999'999, -16, "999999999999.99 "},  // no room for its commas
      {-99'999'999'999'999, -16, "-999999999999.99"},
      {WideAmount::kMax, -16, "1407374883553.27"},  // the widest ending balance
      {WideAmount::kMin, -16, "-************.**"},
      {-100'000'000'000'000, -16, "-************.**"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_amount_fixed(WideAmount::wrapped(c.cents), c.width), c.expected)
        << "cents " << c.cents << " width " << c.width;
  }
}

struct SplitCase {
  std::int64_t cents;
  std::string dollars;
  std::string cents_text;
};

// The register's balance column: seven dollar characters, the point, cents.
TEST(SplitAmountFixed, GivesTheBalanceColumnParts) {
  // Seven dollar characters, the point and two cents digits make a column 10 wide. A sign with no
  // dollars stands in the last dollar place, as for -5. -123456789 would need eight places, so
  // both parts turn to asterisks, not the dollars alone.
  const SplitCase cases[] = {
      {0, "       ", "00"},          {5, "       ", "05"},         {-5, "      -", "05"},
      {123456, "  1,234", "56"},     {-123456, " -1,234", "56"},   {12345678, "123,456", "78"},
      {123456789, "1234567", "89"},  {-12345678, "-123456", "78"}, {-123456789, "-******", "**"},
      {1000000000, "*******", "**"},
  };
  for (const auto& c : cases) {
    const AmountFixedParts parts = split_amount_fixed(WideAmount::wrapped(c.cents), 7);
    EXPECT_EQ(parts.dollars, c.dollars) << "cents " << c.cents;
    EXPECT_EQ(parts.cents, c.cents_text) << "cents " << c.cents;
  }
}

}  // namespace
}  // namespace kestril
