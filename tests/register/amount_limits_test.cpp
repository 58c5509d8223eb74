// Transactions of the largest amounts a record holds, -2^31 and 2^31 - 1
// cents: the register line shows them, keeps them when left as it is, and
// the balances and a delete stay exact.
#include <gtest/gtest.h>

#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

constexpr Amount kLowest = -2'147'483'647 - 1;
constexpr Amount kHighest = 2'147'483'647;
constexpr PackedDate kMarch = make_packed_date(2026, 3, 10);

struct LimitCase {
  Amount amount;
  const char* payment;  // the texts the line's two columns hold
  const char* deposit;
};

TEST_F(EngineTest, TheLimitAmountsLoadIntoTheLineAndStayWhenItIsLeft) {
  for (const LimitCase& c : {LimitCase{kLowest, "*******48", ""}, LimitCase{kHighest, "", "*******47"}}) {
    const std::size_t position = recordNew({kMarch, "", "Limit", c.amount});
    load(position);
    EXPECT_EQ(form.field(linefield::Payment).control.text, c.payment);
    EXPECT_EQ(form.field(linefield::Deposit).control.text, c.deposit);
    EXPECT_EQ(line.amount, c.amount);
    for (const int column : {linefield::Payment, linefield::Deposit}) {
      Field& field = form.field(column);
      ASSERT_TRUE(field.validator(form, field)) << c.amount;
    }
    EXPECT_EQ(line.amount, c.amount);
    EXPECT_FALSE(engine->line_changed(form, line)) << c.amount;
    EXPECT_EQ(engine->ending_balance(), WideAmount(kOpening) + WideAmount(c.amount));
    EXPECT_EQ(engine->ending_balance(), sumOnDisk());
    ASSERT_TRUE(engine->delete_transaction(position));
    EXPECT_EQ(engine->ending_balance(), WideAmount(kOpening));
  }
}

// Running balances beyond the 32-bit range are clamped to it, so that the
// balance column shows overflow marks with the right sign; the ending
// balance stays exact.
TEST_F(EngineTest, RunningBalancesBeyondTheAmountRangeAreClampedAndTheEndingBalanceIsExact) {
  for (int i = 0; i < 3; ++i) (void)recordNew({kMarch, "", "Lowest " + std::to_string(i), kLowest});
  SpeedupIndex& index = account->index();
  EXPECT_EQ(index.balanceThrough(2), kOpening + kLowest);
  EXPECT_EQ(index.balanceThrough(3), kLowest);
  EXPECT_EQ(index.balanceThrough(4), kLowest);
  EXPECT_EQ(engine->ending_balance(), WideAmount(kOpening) + WideAmount(kLowest) * 3);
}

}  // namespace
}  // namespace kestril::test
