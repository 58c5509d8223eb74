#pragma once
// A transaction entered as the register records it (its split chain first,
// then the change protocol), with the marks a completed reconciliation
// would have given it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "storage/open_account.h"
#include "storage/transaction_changes.h"
#include "tools/account_maker.h"

namespace kestril::test {

// A transaction to enter; an amount below zero is a payment.
struct AccountEntry {
  PackedDate date = 0;
  std::string number;
  std::string payee;
  std::string memo;
  Amount amount = 0;
  ClearedStatus status = ClearedStatus::NotCleared;
  std::vector<SplitLine> splits;
  bool lastReconciliation = false;  // reconciled by the last reconciliation
};

// Records the entry where the register would put it; its position (0 after a failure).
inline std::size_t enterEntry(OpenAccount& account, const AccountEntry& e) {
  PlannedTransaction planned{.values = {.date = e.date,
                                        .amount = e.amount,
                                        .checkNumber = e.number,
                                        .payee = e.payee,
                                        .memo = e.memo,
                                        .cleared = e.status},
                             .splits = e.splits};
  const std::optional<std::size_t> position = enterTransaction(account, std::move(planned));
  EXPECT_TRUE(position.has_value()) << e.payee;
  if (position && e.lastReconciliation) {
    EXPECT_TRUE(changeTransactionMarks(account, *position, e.status, true)) << e.payee;
  }
  return position.value_or(0);
}

// Entries one day apart from 1 March 2026, for tests where only their
// order counts.
class DailyEntries {
 public:
  AccountEntry next(const std::string& payee, Amount amount, ClearedStatus status, const std::string& number = "",
                    bool lastReconciliation = false) {
    return {.date = make_packed_date(2026, 3, 1 + day_++ % 28),
            .number = number,
            .payee = payee,
            .amount = amount,
            .status = status,
            .lastReconciliation = lastReconciliation};
  }

 private:
  int day_ = 0;
};

}  // namespace kestril::test
