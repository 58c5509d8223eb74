#pragma once
// An account read without changing anything of it (data file, speedup
// file and memorized list stay as they are): its transactions in register
// order with their split lines and check addresses, and its @Categories.
// Records the register order names are checked as they are read; a record
// that is not what its link says is damage, told in error().
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/dos.h"
#include "reports/category_catalog.h"
#include "storage/address_block.h"
#include "storage/split_detail.h"
#include "storage/transaction_record.h"
#include "tools/export/data_file_records.h"
#include "tools/export/register_order.h"

namespace kestril {

class ReadOnlyAccount {
 public:
  // Opens the account at `basePath` (a DOS path: directory and base name).
  // Nothing, with `error` saying why, when it cannot be read.
  [[nodiscard]] static std::unique_ptr<ReadOnlyAccount> open(Dos& dos, std::string_view basePath, std::string& error);

  [[nodiscard]] const SpeedupIndex& index() const { return order_->index; }
  // Current, or why the register order was rebuilt in memory.
  [[nodiscard]] IndexStatus indexStatus() const { return order_->status; }
  [[nodiscard]] const std::string& speedupPath() const { return speedupPath_; }
  [[nodiscard]] const CategoryCatalog& categories() const { return categories_; }

  // Each gives nothing after damage or a failed read, told in error().
  // REQUIRES: 1 <= position <= index().entryCount().
  [[nodiscard]] std::optional<TransactionRecord> transactionAt(std::size_t position);
  [[nodiscard]] std::optional<std::vector<SplitLine>> splitLines(const TransactionRecord& transaction);
  // For a transaction with an address record.
  [[nodiscard]] std::optional<AddressBlock> address(const TransactionRecord& transaction);
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  ReadOnlyAccount(std::unique_ptr<DataFileRecords> records, std::unique_ptr<RegisterOrder> order,
                  std::string speedupPath, CategoryCatalog categories)
      : records_(std::move(records)),
        order_(std::move(order)),
        speedupPath_(std::move(speedupPath)),
        categories_(std::move(categories)) {}
  // Record `number`, which must be a sound record of `kind`.
  [[nodiscard]] std::optional<std::span<const std::uint8_t>> recordOf(std::uint32_t number, RecordKind kind,
                                                                      const TransactionRecord& owner);
  [[nodiscard]] bool damaged(const TransactionRecord& owner, const std::string& what);

  std::unique_ptr<DataFileRecords> records_;
  std::unique_ptr<RegisterOrder> order_;
  std::string speedupPath_;
  CategoryCatalog categories_;
  std::string error_;
};

}  // namespace kestril
