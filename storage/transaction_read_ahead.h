#pragma once
// The open account's transactions read in register order, as a search or a
// printout walks them: a run of neighbouring records is read ahead with one
// read, into memory the record cache lends for as long as the reader lives;
// a transaction the cache holds, and any record read ahead that is not the
// sound transaction its index entry names, is taken through the cache.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "storage/open_account.h"

namespace kestril {

class TransactionReadAhead {
 public:
  // REQUIRES: the account is open and outlives the reader, and nothing
  // changes its transactions while the reader lives.
  explicit TransactionReadAhead(OpenAccount& account) : account_(account) {}
  ~TransactionReadAhead();
  TransactionReadAhead(const TransactionReadAhead&) = delete;
  TransactionReadAhead& operator=(const TransactionReadAhead&) = delete;

  // The record of the transaction at index `position`, reading ahead in
  // `direction` (+1 or -1) when it is not held; nothing when it cannot be
  // read. The bytes stay valid until the next call or the next use of the
  // cache.
  [[nodiscard]] std::optional<std::span<const std::uint8_t>> record(std::size_t position, int direction);

 private:
  // The record as read ahead, or nullptr when it must come through the cache.
  [[nodiscard]] const std::uint8_t* readAhead(std::size_t position, int direction);
  // Reads the records of the positions from `position` on in `direction`
  // that lie within one stretch of the file the lent memory holds.
  [[nodiscard]] bool readBlock(std::size_t position, int direction);
  [[nodiscard]] std::size_t blockCapacity();

  OpenAccount& account_;
  std::optional<std::span<std::uint8_t>> lent_;  // borrowed at the first read
  RecordNumber blockFirst_ = 0;                  // the records held: blockFirst_ ..
  std::size_t blockRecords_ = 0;                 // .. blockFirst_ + blockRecords_ - 1
};

// A text field of a transaction record, as stored (blank padded).
[[nodiscard]] inline std::string_view transactionText(std::span<const std::uint8_t> record, std::size_t offset,
                                                      std::size_t width) {
  return {reinterpret_cast<const char*>(record.data() + offset), width};
}

}  // namespace kestril
