/*
 * Covers the arithmetic on check numbers of up to five digits: their field text, the step keys,
 * the wrap to 0 after 99999, and the answer that tells how many checks printed correctly.
 * PrintedChecks holds only a first number and a count, from which the other numbers follow.
 */
#include "checks/check_numbers.h"

#include <gtest/gtest.h>

namespace kestril {
namespace {

TEST(CheckNumbers, FieldTextIsLeftAlignedInFive) {
  EXPECT_EQ(checkNumberText(1001), "1001 ");
  EXPECT_EQ(checkNumberText(7), "7    ");
  EXPECT_EQ(checkNumberText(99999), "99999");
  EXPECT_EQ(checkNumberText(0), "0    ");
}

struct StepCase {
  std::string text;
  int step;
  std::int32_t fallback;
  std::int32_t expected;
};

// A step must land within 1 to 99998, otherwise the fallback is returned. Empty, blank or
// non-digit text falls back too.
TEST(CheckNumbers, StepKeysFallBackOutsideTheirRange) {
  const StepCase cases[] = {
      {"1001 ", +1, 1001, 1002},  {"1001", -1, 1001, 1000}, {"99997", +1, 1001, 99998}, {"99998", +1, 1001, 1001},
      {"99999", -1, 1001, 99998}, {"1", -1, 1001, 1001},    {"", +1, 1001, 1001},       {"     ", -1, 1001, 1001},
      {"12x", +1, 1001, 1001},    {"", +1, 5000, 5000},     {"2", -1, 5000, 1},
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(steppedFormNumber(c.text, c.step, c.fallback), c.expected) << "'" << c.text << "' " << c.step;
}

TEST(CheckNumbers, FormNumbersWrapAfter99999) {
  EXPECT_EQ(nextFormNumber(1001), 1002);
  EXPECT_EQ(nextFormNumber(99999), 0);
  const PrintedChecks run{.first = 99998, .count = 4};
  EXPECT_EQ(run.numberOf(0), 99998);
  EXPECT_EQ(run.numberOf(1), 99999);
  EXPECT_EQ(run.numberOf(2), 0);
  EXPECT_EQ(run.last(), 1);
}

struct AnswerCase {
  std::string answer;
  std::optional<std::size_t> correctly;
};

// The answer names the first check that printed wrongly, so 1003 in a run from 1001 leaves 2 good
// ones. A blank answer accepts all five.
TEST(CheckNumbers, AnswerToDidChecksPrintOk) {
  const PrintedChecks run{.first = 1001, .count = 5};
  const AnswerCase cases[] = {
      {"", 5},
      {"     ", 5},
      {"1001", 0},
      {"1003 ", 2},
      {"1005", 4},
      {"1006", std::nullopt},
      {"1000", std::nullopt},
      {"0", std::nullopt},
      {"10a3", std::nullopt},
  };
  for (const AnswerCase& c : cases) EXPECT_EQ(checksPrintedCorrectly(c.answer, run), c.correctly) << c.answer;
}

// The run is 99999, 0, 1, so position counts, not size.
TEST(CheckNumbers, AnswerAcrossTheWrap) {
  const PrintedChecks run{.first = 99999, .count = 3};
  EXPECT_EQ(checksPrintedCorrectly("0", run), 1u);
  EXPECT_EQ(checksPrintedCorrectly("1", run), 2u);
  EXPECT_EQ(checksPrintedCorrectly("2", run), std::nullopt);
  EXPECT_EQ(checksPrintedCorrectly("99999", run), 0u);
}

}  // namespace
}  // namespace kestril
