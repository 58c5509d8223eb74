#pragma once
// The transactions of an account dated within a range, in register order,
// made into ExportedTransactions one at a time, so that an export of any
// size holds one transaction in memory.
#include <cstddef>
#include <functional>

#include "tools/export/exported_transaction.h"
#include "tools/export/read_only_account.h"

namespace kestril {

class ExportedTransactions {
 public:
  // The transactions dated `from` through `to`, both included.
  ExportedTransactions(ReadOnlyAccount& account, PackedDate from, PackedDate to);

  [[nodiscard]] std::size_t count() const { return last_ + 1 - first_; }
  // The balance of the transactions before the range; none when there are none.
  [[nodiscard]] std::optional<WideAmount> balanceBefore() const;

  // Gives each transaction to `visit` in register order, and the number
  // given so far to `progress` now and then. False after damage or a failed
  // read (told in the account's error()).
  using Visitor = std::function<void(const ExportedTransaction&)>;
  using Progress = std::function<void(std::size_t done)>;
  [[nodiscard]] bool forEach(const Visitor& visit, const Progress& progress = {});

 private:
  [[nodiscard]] bool make(std::size_t position, WideAmount balance, ExportedTransaction& exported);

  ReadOnlyAccount& account_;
  std::size_t first_ = 1, last_ = 0;  // positions
};

}  // namespace kestril
