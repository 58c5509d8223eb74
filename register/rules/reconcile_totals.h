#pragma once
// The totals of a reconciliation: what was reconciled before ("X"), what
// the user has marked cleared this time ("*", as payments and deposits),
// and how far their sum lies from the bank statement's ending balance.
// They are computed in full from the index entries alone, and kept up to
// date one transaction at a time as marks and amounts change.
#include <optional>

#include "common/amount.h"
#include "common/transaction_flags.h"
#include "common/wide_amount.h"
#include "storage/speedup_index.h"

namespace kestril {

// What the totals look at of one transaction.
struct ClearedItem {
  Amount amount = 0;
  TransactionKind kind = TransactionKind::Other;
  ClearedStatus status = ClearedStatus::NotCleared;
  friend bool operator==(const ClearedItem&, const ClearedItem&) = default;
};

// A negative amount is a payment, and so is a zero amount of a check
// (numbered or to print); everything else is a deposit.
[[nodiscard]] constexpr bool counts_as_payment(Amount amount, TransactionKind kind) {
  return amount < 0 || (amount == 0 && kind != TransactionKind::Other);
}

[[nodiscard]] ClearedItem cleared_item_of(const IndexEntry& entry);

struct ClearedSum {
  int count = 0;
  WideAmount sum;
  friend bool operator==(const ClearedSum&, const ClearedSum&) = default;
};

struct ReconcileTotals {
  ClearedSum previouslyCleared;  // status "X"
  ClearedSum payments;           // status "*", payments
  ClearedSum deposits;           // status "*", deposits

  [[nodiscard]] WideAmount newlyClearedNet() const { return deposits.sum + payments.sum; }
  [[nodiscard]] WideAmount totalCleared() const { return previouslyCleared.sum + newlyClearedNet(); }
  // Total cleared less the statement's ending balance, clamped to the
  // 32-bit range (a difference that large is refused as an adjustment).
  [[nodiscard]] Amount difference(Amount statementBalance) const {
    return (totalCleared() - WideAmount(statementBalance)).narrow_clamped();
  }
  [[nodiscard]] bool anyNewlyCleared() const { return payments.count + deposits.count > 0; }

  void add(const ClearedItem& item);
  void remove(const ClearedItem& item);
  // One transaction changed from `before` to `after`.
  void change(const ClearedItem& before, const ClearedItem& after);

  friend bool operator==(const ReconcileTotals&, const ReconcileTotals&) = default;
};

// The full recomputation: every transaction of the index, and the new
// transaction typed on the register's blank line but not recorded, which
// counts like a stored one when it is marked "*".
[[nodiscard]] ReconcileTotals reconcile_totals(const SpeedupIndex& index,
                                               const std::optional<ClearedItem>& unrecordedLine = std::nullopt);

// The totals while the register reconciles: the stored transactions, with
// the one on the register line counted as the line shows it. The register
// tells it each time the line shows another transaction, the line's mark
// or amount changes, and the line is recorded.
class ReconcileTally {
 public:
  // The full recomputation. REQUIRES: lineLoaded follows before the next
  // change of the line.
  void recompute(const SpeedupIndex& index, const std::optional<ClearedItem>& unrecordedLine);
  // The line shows another transaction, counted already as it is.
  void lineLoaded(const ClearedItem& line) { line_ = line; }
  // The line's mark or amount changed.
  void lineChanged(const ClearedItem& line);
  // The line was recorded as `stored` (its index entry's facts, which may
  // classify it otherwise than the line did).
  void recorded(const ClearedItem& stored) { lineChanged(stored); }

  [[nodiscard]] const ReconcileTotals& totals() const { return totals_; }
  [[nodiscard]] const ClearedItem& line() const { return line_; }

 private:
  ReconcileTotals totals_;
  ClearedItem line_;
};

}  // namespace kestril
