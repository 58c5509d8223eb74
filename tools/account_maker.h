#pragma once
// Makes a realistic account through the storage code, for tests, demos and
// benchmarks: payees with their @Categories in the memos, split
// transactions, numbered checks and checks to print with addresses,
// cleared and reconciled items, dates spread over the years up to the last
// date, and a memorized list with the @Categories, the recurring
// transactions and a monthly group of bills.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/packed_date.h"
#include "storage/address_block.h"
#include "storage/open_account.h"
#include "storage/split_detail.h"
#include "storage/transaction_changes.h"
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

// A transaction to enter: its values (the links are filled in when it is
// recorded), its split lines and the address of a check to print.
struct PlannedTransaction {
  TransactionValues values;
  std::vector<SplitLine> splits;
  std::optional<AddressBlock> address;
};

// Enters a transaction as the register does: its split chain and address
// block first, then the transaction through the change protocol. Its index
// position; nothing after a failure (reported) or when the account has no
// room for it.
[[nodiscard]] std::optional<std::size_t> enterTransaction(OpenAccount& account, PlannedTransaction planned);

struct AccountFileSizes {
  std::uint64_t dataFile = 0, speedupFile = 0, memorizedList = 0;  // bytes; 0 for a missing file
};

// The sizes of the three files of the account at `basePath`.
[[nodiscard]] AccountFileSizes accountFileSizes(ToolMachine& tool, std::string_view basePath);

}  // namespace kestril
