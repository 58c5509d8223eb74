// The reconciliation totals: the full recomputation from the index against
// the records on disk, the payment and deposit rule, the unrecorded new
// line and the difference to the statement.
#include "register/rules/reconcile_totals.h"

#include "tests/register/reconcile_fixture.h"

namespace kestril::test {
namespace {

// Checks the reconciliation totals from several sides: recomputed from an account's index, with an
// extra unrecorded line, and filled in by hand. The tests on an account use this fixture; the
// payment rule, the difference to the statement and the tally need no files. Together they fix
// which of the three sums an item belongs to and how those sums combine.
class ReconcileTotalsTest : public ReconcileAccountTest {};

TEST_F(ReconcileTotalsTest, TheFullRecomputationIsThePlainSumOfTheRecordsOnDisk) {
  std::string error;
  ASSERT_TRUE(makeAccount(*tool, kReconciledAccount, {.transactions = 700, .seed = 11}, error)) << error;
  ASSERT_TRUE(account->openAccount(kReconciledAccount, {}));
  ReconcileTotals onDisk;
  for (const TransactionRecord& record : recordsOnDisk()) {
    // The expected sums are built from the bare flag bits, without cleared_status_of or
    // counts_as_payment, so they do not depend on the helpers of the register's own code.
    const int status = record.flags & 0x03, kind = record.flags & 0x0C;
    ClearedSum* sum = nullptr;
    if (status == 2) sum = &onDisk.previouslyCleared;
    // Status 0 is newly cleared and goes by sign; a zero amount is a payment unless its kind bits
    // are 0x08.
    if (status == 0)
      sum = record.amount < 0 || (record.amount == 0 && kind != 0x08) ? &onDisk.payments : &onDisk.deposits;
    // Records with another status belong to none of the three sums.
    if (!sum) continue;
    ++sum->count;
    sum->sum += record.amount;
  }
  // Guards against a generated account in which both sides would agree because there was nothing
  // to add up.
  ASSERT_GT(onDisk.previouslyCleared.count, 0);
  ASSERT_GT(onDisk.payments.count + onDisk.deposits.count, 0);
  EXPECT_EQ(reconcile_totals(account->index()), onDisk);
}

struct PaymentCase {
  Amount amount;
  TransactionKind kind;
  bool payment;
};

class PaymentRule : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(PaymentRule, AZeroAmountIsAPaymentUnlessItIsOfKindOther) {
  EXPECT_EQ(counts_as_payment(GetParam().amount, GetParam().kind), GetParam().payment);
}

// The kind decides only at zero: -1 is a payment even for Other, while 0 is one for Check and
// CheckToPrint but not for Other.
INSTANTIATE_TEST_SUITE_P(
    Amounts, PaymentRule,
    ::testing::Values(PaymentCase{-1, TransactionKind::Other, true}, PaymentCase{-1, TransactionKind::Check, true},
                      PaymentCase{0, TransactionKind::Check, true}, PaymentCase{0, TransactionKind::CheckToPrint, true},
                      PaymentCase{0, TransactionKind::Other, false}, PaymentCase{1, TransactionKind::Other, false}));

TEST_F(ReconcileTotalsTest, TheUnrecordedNewLineCountsOnlyWhenMarked) {
  createAndOpen();
  (void)add("Shop", -1500, ClearedStatus::Cleared);
  const ReconcileTotals stored = reconcile_totals(account->index());
  EXPECT_EQ(stored.previouslyCleared, (ClearedSum{1, 100000}));  // the opening balance
  EXPECT_EQ(stored.payments, (ClearedSum{1, -1500}));
  // An unmarked line has to give exactly the totals computed without a line.
  EXPECT_EQ(reconcile_totals(account->index(), ClearedItem{250, TransactionKind::Other, ClearedStatus::NotCleared}),
            stored);
  const ReconcileTotals withLine =
      reconcile_totals(account->index(), ClearedItem{250, TransactionKind::Other, ClearedStatus::Cleared});
  EXPECT_EQ(withLine.deposits, (ClearedSum{1, 250}));
  EXPECT_EQ(withLine.totalCleared(), WideAmount(100000 - 1500 + 250));
}

// The cleared total is 100000 - 3000 + 500 = 97500, so a statement of 97500 leaves 0 and one of
// 100000 leaves -2500.
TEST(ReconcileDifference, IsTheClearedTotalLessTheStatementClampedToThirtyTwoBits) {
  ReconcileTotals totals;
  totals.previouslyCleared = {1, 100000};
  totals.payments = {2, -3000};
  totals.deposits = {1, 500};
  EXPECT_EQ(totals.newlyClearedNet(), WideAmount(-2500));
  EXPECT_EQ(totals.difference(97500), 0);
  EXPECT_EQ(totals.difference(100000), -2500);
  EXPECT_EQ(totals.difference(-999999999), 999999999 + 97500);
  // The total becomes 3000000000 - 2500, beyond the 2147483647 that 32 bits hold, so the
  // difference must stop at the limit instead of wrapping to a negative number.
  totals.previouslyCleared.sum = WideAmount::wrapped(3'000'000'000);
  EXPECT_EQ(totals.difference(0), INT32_MAX);
}

TEST(ReconcileTally, FollowsTheLineAndItsRecording) {
  ReconcileTally tally;
  const ClearedItem stored{-700, TransactionKind::Check, ClearedStatus::NotCleared};
  // An uncleared line adds nothing, but the tally must know it as the starting point that later
  // changes replace.
  tally.lineLoaded(stored);
  tally.lineChanged({-700, TransactionKind::Check, ClearedStatus::Cleared});
  EXPECT_EQ(tally.totals().payments, (ClearedSum{1, -700}));
  // A marked item of amount zero still counts as one item, so the count stays 1 while the sum
  // falls to 0.
  tally.lineChanged({0, TransactionKind::Check, ClearedStatus::Cleared});
  EXPECT_EQ(tally.totals().payments, (ClearedSum{1, 0}));
  // Recorded without a number, a zero amount is a deposit.
  tally.recorded({0, TransactionKind::Other, ClearedStatus::Cleared});
  // The kind changed from Check to Other on recording, so the item has to leave the payments as it
  // enters the deposits.
  EXPECT_EQ(tally.totals().payments, (ClearedSum{}));
  EXPECT_EQ(tally.totals().deposits, (ClearedSum{1, 0}));
}

}  // namespace
}  // namespace kestril::test
