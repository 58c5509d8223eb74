// Balances after inserts, moves and deletes, against the records on disk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "register/rules/register_positions.h"
#include "tests/register/engine_fixture.h"

namespace kestril::test {
namespace {

// Checks what the engine derives from the order of the register: running, ending and current
// balances, the first check to print, and steps by month or by check. The tests record, edit, move
// and delete transactions, then compare the engine and its index with sums over the records on
// disk or with positions worked out by hand. Positions start at 1 with the opening balance, and
// the new line comes right after the last transaction, so a date decides where an entry lands and
// which position later steps must use.
constexpr PackedDate kMarch = make_packed_date(2026, 3, 10);
constexpr PackedDate kApril = make_packed_date(2026, 4, 2);
constexpr PackedDate kTomorrow = make_packed_date(2026, 12, 23);

class BalanceTest : public EngineTest {
 protected:
  // Every running balance and the ending balance agree with the records.
  void expectBalancesAgree() {
    EXPECT_EQ(engine->ending_balance(), sumOnDisk());
    // Positions run from 1 through count(), leaving out the new line, which has no record to add.
    for (std::size_t p = 1; p <= engine->count(); ++p)
      EXPECT_EQ(WideAmount(account->index().balanceThrough(p)), sumThrough(p)) << "position " << p;
  }
};

TEST_F(BalanceTest, InsertsKeepEveryBalance) {
  // April goes in first and the March items after it, so these inserts land in front of an
  // existing transaction and shift its balance.
  recordNew({kApril, "101", "Rent", -75000});
  recordNew({kMarch, "", "Salary", 250000});
  recordNew({kMarch, "100", "Power", -4321});
  expectBalancesAgree();
  EXPECT_EQ(engine->ending_balance(), WideAmount(kOpening - 75000 + 250000 - 4321));
}

TEST_F(BalanceTest, AChangedAmountAndAMoveKeepEveryBalance) {
  recordNew({kApril, "101", "Rent", -75000});
  recordNew({kMarch, "", "Salary", 250000});
  // Salary is at 2 and Rent at 3. With the new date equal to Rent's, Salary still has to move, and
  // its amount changes in the same recording.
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
  // Deleting Salary at 2 moves Rent up into its place, and Rent's balance has to lose the 250000.
  ASSERT_TRUE(engine->delete_transaction(2));
  EXPECT_EQ(engine->count(), 2u);
  expectBalancesAgree();
  EXPECT_EQ(payees(), (std::vector<std::string>{"Rent"}));
}

// The screen reads the balances around the middle, then the user records
// a change there; the rows around it read again must show the new sums.
TEST_F(BalanceTest, ChangesInTheMiddleKeepTheBalancesAroundThem) {
  // The amounts run from -5500 to 5500, and month n stands at position n + 1 behind the opening
  // balance.
  for (int month = 1; month <= 12; ++month)
    recordNew({make_packed_date(2026, month, 15), "", "Month " + std::to_string(month), 1000 * month - 6500});
  // The changes run in this order on one account, so each position counts on the earlier ones: the
  // delete at the end removes "New", which is at 4 by then.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a new one before",
       [&] {
         // Lands at position 4, ahead of the rows 6 to 8 read before it, so all three balances
         // must fall by 2500.
         recordNew({make_packed_date(2026, 3, 1), "", "New", -2500});
       }},
      {"a new one after",
       [&] {
         recordNew({make_packed_date(2026, 11, 1), "", "Later", 700});
       }},
      {"an amount before",
       [&] {
         load(3);
         fill({make_packed_date(2026, 2, 15), "", "Month 2", 90000});
         ASSERT_TRUE(recordAt(3).amountChanged);
       }},
      {"a move across",
       [&] {
         // Month 1 goes from position 2 to the end, so the rows in between move up by one and lose
         // its amount.
         load(2);
         fill({make_packed_date(2026, 12, 20), "", "Month 1", -3300});
         ASSERT_TRUE(recordAt(2).moved);
       }},
      {"a move back across",
       [&] {
         // The last row is the transaction just moved to December; its January date takes it back
         // to position 2.
         load(engine->count());
         fill({make_packed_date(2026, 1, 10), "", "Moved back", 1234});
         ASSERT_TRUE(recordAt(engine->count()).moved);
       }},
      {"a delete before", [&] { ASSERT_TRUE(engine->delete_transaction(4)); }},
  };
  for (const auto& [name, change] : changes) {
    const std::size_t middle = engine->count() / 2;
    // The results are dropped on purpose: asking for these balances before the change is what
    // would expose sums kept from this read and not renewed.
    for (std::size_t p = middle; p < middle + 3; ++p) (void)account->index().balanceThrough(p);
    change();
    // The same rows are read again before expectBalancesAgree walks from position 1, so they are
    // the first balances asked for after the change.
    for (std::size_t p = middle; p < middle + 3; ++p)
      EXPECT_EQ(WideAmount(account->index().balanceThrough(p)), sumThrough(p)) << name << ", position " << p;
    expectBalancesAgree();
  }
}

TEST_F(BalanceTest, TheFirstCheckToPrintFollowsEveryRecordAndDelete) {
  const auto expectFirstFound = [&](const char* step) {
    // The engine's answer is compared with a search over the index after each step, so one that is
    // not updated shows up at the step that caused it.
    EXPECT_EQ(engine->first_check_to_print(), firstCheckToPrint(account->index())) << step;
  };
  recordNew({kApril, "*****", "Print April", -100});
  expectFirstFound("a check to print");
  recordNew({kMarch, "", "March", -100});
  expectFirstFound("another one before it");
  recordNew({make_packed_date(2026, 2, 1), "*****", "Print February", -100});
  expectFirstFound("an earlier check to print");
  recordNew({make_packed_date(2026, 6, 1), "*****", "Print June", -100});
  expectFirstFound("a later check to print");
  // The order is now opening balance, February, March, April, June. Giving February a number
  // leaves April at 4 as the first check to print.
  load(2);
  fill({make_packed_date(2026, 2, 1), "101", "Print February", -100});
  ASSERT_TRUE(recordAt(2).success);
  expectFirstFound("the first given a number");
  load(3);
  fill({kMarch, "*****", "March", -100});
  ASSERT_TRUE(recordAt(3).success);
  expectFirstFound("an earlier one made a check to print");
  // March moves to July, behind June, so April becomes the first check to print, at position 3.
  load(3);
  fill({make_packed_date(2026, 7, 1), "*****", "March", -100});
  ASSERT_TRUE(recordAt(3).moved);
  expectFirstFound("the first moved later");
  ASSERT_TRUE(engine->delete_transaction(engine->first_check_to_print()));
  expectFirstFound("the first deleted");
  // Position 2 holds the numbered February check. June does not change but moves from 3 to 2, so
  // the answer must follow.
  ASSERT_TRUE(engine->delete_transaction(2));
  expectFirstFound("one before it deleted");
  // Having no check to print is reported as count() + 1, which ends the loop.
  while (engine->first_check_to_print() <= engine->count()) {
    ASSERT_TRUE(engine->delete_transaction(engine->first_check_to_print()));
    expectFirstFound("every check to print deleted");
  }
  EXPECT_EQ(engine->first_check_to_print(), engine->count() + 1);
}

TEST_F(BalanceTest, PostdatedTransactionsGiveACurrentBalance) {
  recordNew({kMarch, "", "Salary", 250000});
  // Without a transaction dated after today there is no current balance at all, rather than one
  // equal to the ending balance.
  EXPECT_FALSE(engine->current_balance());
  recordNew({kTomorrow, "102", "Rent", -75000});
  ASSERT_TRUE(engine->current_balance());
  EXPECT_EQ(*engine->current_balance(), WideAmount(kOpening + 250000));
  EXPECT_EQ(engine->ending_balance(), WideAmount(kOpening + 250000 - 75000));
  // Position 3 is the postdated Rent; once it is gone the current balance has to disappear again.
  ASSERT_TRUE(engine->delete_transaction(3));
  EXPECT_FALSE(engine->current_balance());
}

TEST_F(BalanceTest, MonthStepsFindTheFirstOfAMonth) {
  recordNew({kMarch, "", "M1", 1});
  recordNew({make_packed_date(2026, 3, 20), "", "M2", 2});
  recordNew({kApril, "", "A1", 3});
  // M1 and M2 share March, so the step from 2 has to pass over M2 at 3.
  EXPECT_EQ(engine->month_step(+1, 2, false), 4u);  // from March to April
  EXPECT_EQ(engine->month_step(+1, 4, false), 5u);  // April to the new line
  EXPECT_EQ(engine->month_step(-1, 4, false), 2u);  // back to the first of March
  EXPECT_EQ(engine->month_step(-1, 2, false), 0u);  // January (the opening balance) reaches the beginning
}

TEST_F(BalanceTest, MonthStepsGoFromDecemberToJanuary) {
  recordNew({make_packed_date(2026, 12, 5), "", "Dec", 1});
  recordNew({make_packed_date(2027, 1, 5), "", "Jan", 2});
  // The month number falls from 12 to 1 here, and that still has to count as a step forward.
  EXPECT_EQ(engine->month_step(+1, 2, false), 3u);
}

TEST_F(BalanceTest, MonthStepsCompareOnlyTheMonthNumber) {
  recordNew({make_packed_date(2026, 3, 10), "", "March", 1});
  recordNew({make_packed_date(2027, 3, 4), "", "Next March", 2});
  // Position 3 is a year later but also in March, so it does not end the month, and the step runs
  // on to the new line at 4.
  EXPECT_EQ(engine->month_step(+1, 2, false), 4u);  // one month, then the new line
}

TEST_F(BalanceTest, ChecksToPrintAreFound) {
  recordNew({kMarch, "*****", "Print", -100});
  recordNew({kApril, "", "Other", -100});
  EXPECT_EQ(engine->first_check_to_print(), 2u);
  EXPECT_EQ(engine->to_print_step(+1, 2), 4u);  // none after it: the new line
  EXPECT_EQ(engine->to_print_step(-1, 4), 2u);
  EXPECT_EQ(engine->to_print_step(-1, 2), 2u);  // none before it: stays
  ASSERT_TRUE(engine->delete_transaction(2));
  // "Other" is now at 2 and is no check to print, so the answer is the new line at 3.
  EXPECT_EQ(engine->first_check_to_print(), 3u);
}

}  // namespace
}  // namespace kestril::test
