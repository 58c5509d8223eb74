/*
 * Checks a signed 48-bit amount in cents: its arithmetic, comparison, narrowing and stored form.
 * Expected values are computed in 64 bits, where sums and differences of 48-bit numbers cannot
 * overflow. Arithmetic wraps around at 48 bits, whereas narrowing to a 32-bit Amount clamps; the
 * tests keep these two rules apart.
 */
#include "common/wide_amount.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace kestril {
namespace {

constexpr std::int64_t kMax = WideAmount::kMax;
constexpr std::int64_t kMin = WideAmount::kMin;
// Held in 64 bits so that expressions such as kInt32Max + 1 and 5 * kInt32Max do not overflow in
// the test itself.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// Accepts any 64-bit number and reduces it to 48 bits, so the cases may also start from values out
// of range.
WideAmount wide(std::int64_t cents) { return WideAmount::wrapped(cents); }

TEST(WideAmount, WidensAmountsWithTheirSign) {
  for (Amount amount :
       {0, 1, -1, 999'999'999, -999'999'999, std::numeric_limits<Amount>::max(), std::numeric_limits<Amount>::min()}) {
    EXPECT_EQ(WideAmount(amount).cents(), amount) << "amount " << amount;
  }
}

struct BinaryCase {
  std::int64_t a;
  std::int64_t b;
  std::int64_t sum;
  std::int64_t difference;
};

// Sums are taken modulo 2^48 and read as signed: kMax + kMax is 2^48 - 2, which becomes -2.
TEST(WideAmount, AddsAndSubtractsPastThirtyTwoBitsAndWrapsAtFortyEight) {
  const BinaryCase cases[] = {
      {kInt32Max, 1, kInt32Max + 1, kInt32Max - 1},
      {kInt32Min, -1, kInt32Min - 1, kInt32Min + 1},
      {kInt32Max, kInt32Max, 2 * kInt32Max, 0},
      {kMax, 1, kMin, kMax - 1},
      {kMin, -1, kMax, kMin + 1},
      {kMax, kMax, -2, 0},
      {0, kMin, kMin, kMin},  // 0 - kMin wraps back to kMin
      {-5, 3, -2, -8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ((wide(c.a) + wide(c.b)).cents(), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ((wide(c.a) - wide(c.b)).cents(), c.difference) << c.a << " - " << c.b;
  }
}

// The running total starts from a default-constructed amount, which must be zero for the sum to
// match.
TEST(WideAmount, CompoundAssignmentMatchesTheOperators) {
  WideAmount total;
  for (int i = 0; i < 5; ++i) total += WideAmount(std::numeric_limits<Amount>::max());
  EXPECT_EQ(total.cents(), 5 * kInt32Max);
  total -= WideAmount(std::numeric_limits<Amount>::max());
  EXPECT_EQ(total.cents(), 4 * kInt32Max);
}

// -kMin would be 2^47, one more than kMax, so it wraps back to kMin.
TEST(WideAmount, NegatesWithTheSmallestValueWrappingToItself) {
  EXPECT_EQ((-wide(5)).cents(), -5);
  EXPECT_EQ((-wide(kMax)).cents(), -kMax);
  EXPECT_EQ((-wide(kMin)).cents(), kMin);
  EXPECT_EQ((-wide(0)).cents(), 0);
}

// Whole multiples of 2^48 drop out, which is why -2^48 - 7 leaves -7.
TEST(WideAmount, WrapsAnyIntegerIntoFortyEightBits) {
  EXPECT_EQ(wide(kMax + 1).cents(), kMin);
  EXPECT_EQ(wide(kMin - 1).cents(), kMax);
  EXPECT_EQ(wide(std::int64_t{1} << 48).cents(), 0);
  EXPECT_EQ(wide(-(std::int64_t{1} << 48) - 7).cents(), -7);
}

struct ProductCase {
  std::int64_t a;
  std::int32_t factor;
  std::int64_t product;
};

// Only the low 48 bits of a product count. For kMax times the smallest 32-bit factor, the exact
// result is -2^78 + 2^31; the first term is a multiple of 2^48, so 2^31 remains.
TEST(WideAmount, MultipliesByThirtyTwoBitFactors) {
  const ProductCase cases[] = {
      {999'999'999, 12, 11'999'999'988},
      {-999'999'999, 31, -30'999'999'969},
      {kInt32Max, std::numeric_limits<std::int32_t>::max(), (kInt32Max * kInt32Max) & ((std::int64_t{1} << 48) - 1)},
      {kMax, -1, -kMax},
      {kMin, -1, kMin},
      {std::int64_t{1} << 46, 2, kMin},  // carries into the sign bit
      {kMax, std::numeric_limits<std::int32_t>::min(), 1LL << 31},
      {12345, 0, 0},
  };
  for (const auto& c : cases) {
    // The expected product passes through wide() too, because a masked value can lie above kMax:
    // the square of kInt32Max masks to 2^48 - 2^32 + 1 and reads as -4294967295.
    EXPECT_EQ((wide(c.a) * c.factor).cents(), wide(c.product).cents()) << c.a << " * " << c.factor;
  }
}

struct DivisionCase {
  std::int64_t a;
  std::int32_t divisor;
  std::int64_t quotient;
  std::int32_t remainder;
};

// The remainder takes the sign of the dividend, not of the divisor: 17 / -5 is -3 with 2 left
// over, while -17 / 5 is -3 with -2. Its magnitude stays below the divisor's, so 32 bits are
// enough.
TEST(WideAmount, DividesTowardZeroWithTheRemainder) {
  const DivisionCase cases[] = {
      {17, 5, 3, 2},
      {-17, 5, -3, -2},
      {17, -5, -3, 2},
      {kMax, 3, kMax / 3, static_cast<std::int32_t>(kMax % 3)},
      {kMin, 7, kMin / 7, static_cast<std::int32_t>(kMin % 7)},
      {kMin, -1, kMin, 0},  // the one quotient out of range wraps
      {999'999'999LL * 12, 31, 999'999'999LL * 12 / 31, static_cast<std::int32_t>(999'999'999LL * 12 % 31)},
  };
  for (const auto& c : cases) {
    const auto [quotient, remainder] = wide(c.a).divided_by(c.divisor);
    EXPECT_EQ(quotient.cents(), c.quotient) << c.a << " / " << c.divisor;
    EXPECT_EQ(remainder, c.remainder) << c.a << " % " << c.divisor;
  }
}

TEST(WideAmount, ComparesAsSignedNumbers) {
  EXPECT_LT(wide(-1), wide(0));
  EXPECT_LT(wide(kMin), wide(kMax));
  EXPECT_GT(wide(kInt32Max + 1), WideAmount(std::numeric_limits<Amount>::max()));
  EXPECT_EQ(wide(42), WideAmount(42));
  EXPECT_NE(wide(42), WideAmount(-42));
}

struct NarrowCase {
  std::int64_t cents;
  Amount narrowed;
};

// One cent past either 32-bit limit gives that limit instead of a number of the opposite sign:
// 2147483648 narrows to 2147483647.
TEST(WideAmount, NarrowsWithClampingToThirtyTwoBits) {
  const NarrowCase cases[] = {
      {0, 0},
      {-123, -123},
      {kInt32Max, std::numeric_limits<Amount>::max()},
      {kInt32Max + 1, std::numeric_limits<Amount>::max()},
      {kMax, std::numeric_limits<Amount>::max()},
      {kInt32Min, std::numeric_limits<Amount>::min()},
      {kInt32Min - 1, std::numeric_limits<Amount>::min()},
      {kMin, std::numeric_limits<Amount>::min()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wide(c.cents).narrow_clamped(), c.narrowed) << "cents " << c.cents;
  }
}

// One value in its three forms; words and bytes both start with the lowest part.
struct WordsCase {
  std::int64_t cents;
  std::array<std::uint16_t, 3> words;
  std::array<std::uint8_t, 6> bytes;
};

// The top bit of the third word is the sign, so decoding has to extend it. -65536 shows the parts
// in play: its low word is 0 and the other two are all ones.
TEST(WideAmount, EncodesAsThreeLittleEndianWordsLowFirst) {
  const WordsCase cases[] = {
      {0, {0, 0, 0}, {0, 0, 0, 0, 0, 0}},
      {1, {1, 0, 0}, {1, 0, 0, 0, 0, 0}},
      {-1, {0xFFFF, 0xFFFF, 0xFFFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {0x123456789ABC, {0x9ABC, 0x5678, 0x1234}, {0xBC, 0x9A, 0x78, 0x56, 0x34, 0x12}},
      {kMax, {0xFFFF, 0xFFFF, 0x7FFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {kMin, {0, 0, 0x8000}, {0, 0, 0, 0, 0, 0x80}},
      {-65536, {0, 0xFFFF, 0xFFFF}, {0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  // Each case goes both ways, so encoding and decoding cannot share a mistake unnoticed.
  for (const auto& c : cases) {
    const WideAmount value = wide(c.cents);
    EXPECT_EQ(value.words(), c.words) << "cents " << c.cents;
    std::array<std::uint8_t, 6> bytes{};
    value.encode(bytes);
    EXPECT_EQ(bytes, c.bytes) << "cents " << c.cents;
    EXPECT_EQ(WideAmount::decode(c.bytes).cents(), c.cents) << "cents " << c.cents;
    EXPECT_EQ(WideAmount::from_words(c.words[0], c.words[1], c.words[2]).cents(), c.cents) << "cents " << c.cents;
  }
}

}  // namespace
}  // namespace kestril
