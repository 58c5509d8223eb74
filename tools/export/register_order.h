#pragma once
// The register order of an account read without changing it: the speedup
// file's entries when that file is current and agrees with every
// transaction of the data file, else the entries a rebuild would make,
// made in memory only (nothing is written).
#include <memory>
#include <string>
#include <string_view>

#include "storage/speedup_index.h"
#include "tools/export/data_file_records.h"

namespace kestril {

struct RegisterOrder {
  SpeedupIndex index;
  // Current when the speedup file was used; otherwise why it was not, and
  // the index was rebuilt.
  IndexStatus status = IndexStatus::Current;
};

// Nothing, with `error` set, when the data file cannot be read.
[[nodiscard]] std::unique_ptr<RegisterOrder> readRegisterOrder(Dos& dos, std::string_view speedupPath,
                                                               DataFileRecords& records, std::string& error);

// Why an index was rebuilt, as a line for the user: "is missing", say.
[[nodiscard]] std::string_view rebuildReason(IndexStatus status);

}  // namespace kestril
