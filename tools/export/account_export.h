#pragma once
// An account's transactions of a date range written in one format, one
// transaction at a time: memory stays the same for an account of any size.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "common/packed_date.h"
#include "tools/export/export_writer.h"
#include "tools/export/read_only_account.h"

namespace kestril {

struct ExportRequest {
  ExportFormat format;
  std::string accountName;  // its base name, upper case
  PackedDate from = 0;      // the first and last days, both included
  PackedDate to = 0xFFFF;
};

// Writes to `out`, telling `progress` (when given) how many transactions
// of how many are written now and then. False after damage or a failed
// read, told in the account's error().
using ExportProgress = std::function<void(std::size_t done, std::size_t total)>;
[[nodiscard]] bool exportAccount(ReadOnlyAccount& account, const ExportRequest& request, std::ostream& out,
                                 const ExportProgress& progress = {});

}  // namespace kestril
