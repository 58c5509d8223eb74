#pragma once
// What a printed line shows of a transaction: the reconciliation report's
// detail lines and the printed register both start from it.
#include <string_view>

#include "common/amount.h"
#include "common/packed_date.h"
#include "common/transaction_flags.h"

namespace kestril {

// The texts are as stored (blank padded to their widths) and outlive the
// value; the amount and status are the index entry's.
struct ShownTransaction {
  PackedDate date = 0;
  std::string_view checkNumber;
  std::string_view payee;
  std::string_view memo;
  Amount amount = 0;
  ClearedStatus status = ClearedStatus::NotCleared;
};

}  // namespace kestril
