// Next and Prev of reconciliation: the next or previous transaction not
// reconciled, on round from either end, nothing when every one is.
#include "register/reconcile_mode.h"
#include "tests/register/reconcile_fixture.h"

namespace kestril::test {
namespace {

class NotReconciledSearchTest : public ReconcileAccountTest {
 protected:
  // Positions: 1 the opening balance (X), 2 X, 3 open, 4 *, 5 X.
  void enterMixed() {
    createAndOpen();
    (void)add("Old", -100, ClearedStatus::Reconciled);
    (void)add("Open", -200, ClearedStatus::NotCleared);
    (void)add("Marked", -300, ClearedStatus::Cleared);
    (void)add("Older", -400, ClearedStatus::Reconciled);
  }
};

TEST_F(NotReconciledSearchTest, StepsOverReconciledItemsAndGoesOnFromTheOtherEnd) {
  enterMixed();
  const struct {
    std::size_t start;
    int direction;
    std::size_t found;
  } cases[] = {
      {6, +1, 3},                          // from the new transaction: the first not reconciled
      {1, +1, 3}, {3, +1, 4}, {4, +1, 3},  // past the end, on from the beginning
      {6, -1, 4}, {4, -1, 3}, {3, -1, 4},  // past the beginning, on from the end
  };
  for (const auto& c : cases)
    EXPECT_EQ(findNotReconciled(*account, c.start, c.direction), c.found) << c.start << " " << c.direction;
}

TEST_F(NotReconciledSearchTest, FindsNothingWhenEveryItemIsReconciled) {
  createAndOpen();
  (void)add("Old", -100, ClearedStatus::Reconciled);
  for (const int direction : {+1, -1}) {
    EXPECT_EQ(findNotReconciled(*account, 3, direction), std::nullopt);
    EXPECT_EQ(findNotReconciled(*account, 1, direction), std::nullopt);
  }
}

}  // namespace
}  // namespace kestril::test
