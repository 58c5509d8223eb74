#pragma once
// A transaction as the formats write it: its texts in UTF-8, its running
// balance, and what each of its amounts counts under.
#include <optional>
#include <string>
#include <vector>

#include "common/packed_date.h"
#include "common/transaction_flags.h"
#include "common/wide_amount.h"
#include "storage/address_block.h"
#include "tools/export/category_paths.h"

namespace kestril {

struct ExportedSplitLine {
  std::string memo;
  CountedAmount counted;  // the line's amount and what it counts under
};

struct ExportedTransaction {
  PackedDate date = 0;
  std::string checkNumber;
  std::string payee;
  std::string memo;
  Amount amount = 0;
  ClearedStatus cleared = ClearedStatus::NotCleared;
  TransactionKind kind = TransactionKind::Other;
  WideAmount balance;     // after this transaction, in register order
  CategoryPath memoPath;  // what the memo alone names
  // How the transaction counts when it is not split; its lines otherwise.
  CountedAmount whole;
  std::vector<ExportedSplitLine> splits;
  // A check to print: its message line and five address lines.
  std::optional<AddressBlock> address;
};

// What the formats know of the whole export.
struct ExportedRange {
  std::string accountName;  // the base name, "HOME"
  PackedDate from = 0;      // the first day asked for, 0 for none
  // The balance of the transactions before the range, when there are any.
  std::optional<WideAmount> balanceBefore;
};

}  // namespace kestril
