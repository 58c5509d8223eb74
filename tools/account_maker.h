#pragma once
// Makes a realistic account through the storage code, for tests, demos and
// benchmarks: payees with their @Categories in the memos, split
// transactions, numbered checks and checks to print with addresses,
// cleared and reconciled items, dates spread over the years up to the last
// date, and a memorized list with the @Categories, the recurring
// transactions and a monthly group of bills.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/packed_date.h"
#include "tools/tool_machine.h"

namespace kestril {

struct AccountRecipe {
  std::size_t transactions = 1000;  // besides the opening balance
  std::uint32_t seed = 1;           // the same seed makes the same account
  PackedDate lastDate = make_packed_date(2026, 12, 15);
};

// Writes the account at `basePath` (directory and base name, the
// directory existing), replacing one of that name. False after a failure;
// `error` then tells what the machine reported.
[[nodiscard]] bool makeAccount(ToolMachine& tool, std::string_view basePath, const AccountRecipe& recipe,
                               std::string& error);

struct AccountFileSizes {
  std::uint64_t dataFile = 0, speedupFile = 0, memorizedList = 0;  // bytes; 0 for a missing file
};

// The sizes of the three files of the account at `basePath`.
[[nodiscard]] AccountFileSizes accountFileSizes(ToolMachine& tool, std::string_view basePath);

}  // namespace kestril
