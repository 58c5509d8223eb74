// Balances after inserts, moves and deletes, against the records on disk.
#include <gtest/gtest.h>

#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

constexpr PackedDate kMarch = make_packed_date(2026, 3, 10);
constexpr PackedDate kApril = make_packed_date(2026, 4, 2);
constexpr PackedDate kTomorrow = make_packed_date(2026, 12, 23);

class BalanceTest : public EngineTest {
 protected:
  // Every running balance and the ending balance agree with the records.
  void expectBalancesAgree() {
    EXPECT_EQ(engine->ending_balance(), sumOnDisk());
    for (std::size_t p = 1; p <= engine->count(); ++p)
      EXPECT_EQ(WideAmount(account->index().balanceThrough(p)), sumThrough(p)) << "position " << p;
  }
};

TEST_F(BalanceTest, InsertsKeepEveryBalance) {
  recordNew({kApril, "101", "Rent", -75000});
  recordNew({kMarch, "", "Salary", 250000});
  recordNew({kMarch, "100", "Power", -4321});
  expectBalancesAgree();
  EXPECT_EQ(engine->ending_balance(), WideAmount(kOpening - 75000 + 250000 - 4321));
}

TEST_F(BalanceTest, AChangedAmountAndAMoveKeepEveryBalance) {
  recordNew({kApril, "101", "Rent", -75000});
  recordNew({kMarch, "", "Salary", 250000});
  load(2);
  fill({kApril, "", "Salary", 125000});
  const RecordOutcome outcome = recordAt(2);
  EXPECT_TRUE(outcome.moved);
  EXPECT_TRUE(outcome.amountChanged);
  expectBalancesAgree();
  EXPECT_EQ(engine->ending_balance(), WideAmount(kOpening - 75000 + 125000));
}

TEST_F(BalanceTest, DeletesKeepEveryBalance) {
  recordNew({kMarch, "", "Salary", 250000});
  recordNew({kApril, "101", "Rent", -75000});
  ASSERT_TRUE(engine->delete_transaction(2));
  EXPECT_EQ(engine->count(), 2u);
  expectBalancesAgree();
  EXPECT_EQ(payees(), (std::vector<std::string>{"Rent"}));
}

TEST_F(BalanceTest, PostdatedTransactionsGiveACurrentBalance) {
  recordNew({kMarch, "", "Salary", 250000});
  EXPECT_FALSE(engine->current_balance());
  recordNew({kTomorrow, "102", "Rent", -75000});
  ASSERT_TRUE(engine->current_balance());
  EXPECT_EQ(*engine->current_balance(), WideAmount(kOpening + 250000));
  EXPECT_EQ(engine->ending_balance(), WideAmount(kOpening + 250000 - 75000));
  ASSERT_TRUE(engine->delete_transaction(3));
  EXPECT_FALSE(engine->current_balance());
}

TEST_F(BalanceTest, MonthStepsFindTheFirstOfAMonth) {
  recordNew({kMarch, "", "M1", 1});
  recordNew({make_packed_date(2026, 3, 20), "", "M2", 2});
  recordNew({kApril, "", "A1", 3});
  EXPECT_EQ(engine->month_step(+1, 2, false), 4u);  // from March to April
  EXPECT_EQ(engine->month_step(+1, 4, false), 5u);  // April to the new line
  EXPECT_EQ(engine->month_step(-1, 4, false), 2u);  // back to the first of March
  EXPECT_EQ(engine->month_step(-1, 2, false), 1u);  // January holds the opening balance
}

TEST_F(BalanceTest, MonthStepsGoFromDecemberToJanuary) {
  recordNew({make_packed_date(2026, 12, 5), "", "Dec", 1});
  recordNew({make_packed_date(2027, 1, 5), "", "Jan", 2});
  EXPECT_EQ(engine->month_step(+1, 2, false), 3u);
}

TEST_F(BalanceTest, MonthStepsCompareOnlyTheMonthNumber) {
  recordNew({make_packed_date(2026, 3, 10), "", "March", 1});
  recordNew({make_packed_date(2027, 3, 4), "", "Next March", 2});
  EXPECT_EQ(engine->month_step(+1, 2, false), 4u);  // one month, then the new line
}

TEST_F(BalanceTest, ChecksToPrintAreFound) {
  recordNew({kMarch, "*****", "Print", -100});
  recordNew({kApril, "", "Other", -100});
  EXPECT_EQ(engine->first_check_to_print(), 2u);
  EXPECT_EQ(engine->to_print_step(+1, 2), 4u);
  ASSERT_TRUE(engine->delete_transaction(2));
  EXPECT_EQ(engine->first_check_to_print(), 3u);
}

}  // namespace
}  // namespace kestril::test
