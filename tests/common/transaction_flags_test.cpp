/*
 * Checks how a transaction's kind is derived from its amount and number text, how cleared marks
 * are read and shown, and how both are stored in one flags value. Status and kind each have their
 * own bits, and replacing one must leave the other and the separate marks alone.
 */
#include "common/transaction_flags.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril {
namespace {

struct KindCase {
  Amount amount;
  std::string number;
  TransactionKind expected;
};

// A positive amount settles the kind at once; zero goes on to the number text as a payment does.
// There a leading "*" means a check to print, and a digit as the first nonblank character means a
// check, so "  101" and "9ATM" both count.
TEST(DeriveTransactionKind, AmountFirstThenTheNumberText) {
  const KindCase cases[] = {
      {500, "1234", TransactionKind::Other},  // a deposit, whatever its number
      {500, "*****", TransactionKind::Other},
      {-500, "*****", TransactionKind::CheckToPrint},
      {-500, "*", TransactionKind::CheckToPrint},
      {-500, "1234", TransactionKind::Check},
      {-500, "  101", TransactionKind::Check},
      {-500, "9ATM", TransactionKind::Check},
      {-500, "ATM", TransactionKind::Other},
      {-500, "", TransactionKind::Other},
      {-500, "     ", TransactionKind::Other},
      {-500, " *123", TransactionKind::Other},  // "*" counts only in the first place
      {0, "1001", TransactionKind::Check},
      {0, "*****", TransactionKind::CheckToPrint},
      {0, "", TransactionKind::Other},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(derive_transaction_kind(c.amount, c.number), c.expected)
        << "amount " << c.amount << " number \"" << c.number << "\"";
  }
}

struct ClearedCase {
  std::string text;
  ClearedStatus expected;
};

// Unknown characters are passed over until a known mark turns up, so "qX" is reconciled; a text
// without one is not cleared.
TEST(DecodeClearedStatus, FirstMarkDecides) {
  const ClearedCase cases[] = {
      {"*", ClearedStatus::Cleared},   {"X", ClearedStatus::Reconciled}, {" ", ClearedStatus::NotCleared},
      {"", ClearedStatus::NotCleared}, {"q", ClearedStatus::NotCleared}, {"qX", ClearedStatus::Reconciled},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_cleared_status(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

TEST(ClearedStatusMark, ShowsStarBlankAndX) {
  EXPECT_EQ(cleared_status_mark(ClearedStatus::Cleared), '*');
  EXPECT_EQ(cleared_status_mark(ClearedStatus::NotCleared), ' ');
  EXPECT_EQ(cleared_status_mark(ClearedStatus::Reconciled), 'X');
}

// The status lies in the lowest two bits and the kind in the next two, so the high digit 9 stays
// throughout.
TEST(TransactionFlags, StatusAndKindBitsChangeWithoutTouchingTheMarks) {
  const TransactionFlags flags = kSplitFlag | kLastReconciliationFlag |
                                 static_cast<TransactionFlags>(TransactionKind::CheckToPrint) |
                                 static_cast<TransactionFlags>(ClearedStatus::NotCleared);
  EXPECT_EQ(flags, 0x95);
  EXPECT_EQ(cleared_status_of(flags), ClearedStatus::NotCleared);
  EXPECT_EQ(transaction_kind_of(flags), TransactionKind::CheckToPrint);

  const TransactionFlags reconciled = with_cleared_status(flags, ClearedStatus::Reconciled);
  EXPECT_EQ(reconciled, 0x96);
  // The old kind has to be cleared first: merely adding the bits of Other (8) to 0x96 would give
  // 0x9E, not 0x9A.
  const TransactionFlags other = with_transaction_kind(reconciled, TransactionKind::Other);
  EXPECT_EQ(other, 0x9A);
  EXPECT_EQ(with_transaction_kind(other, TransactionKind::Check), 0x92);
}

}  // namespace
}  // namespace kestril
