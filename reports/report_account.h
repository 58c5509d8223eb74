#pragma once
// What a report reads of the open account: the speedup index by register
// position, the transaction records and their split lines. The reports
// reach the account only through this, so that they can be built and
// tested apart from the screens; the program gives them the open account
// (report_open_account.h).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/amount.h"
#include "common/packed_date.h"
#include "common/transaction_flags.h"
#include "storage/index_entry.h"
#include "storage/record_bytes.h"
#include "storage/split_detail.h"

namespace kestril {

// The selected mark of a report, in the flags of an entry in memory. It
// shares its bit with the filler mark of the speedup file, which a live
// entry never carries in memory and which saving clears.
inline constexpr std::uint8_t kSelectedMark = kFillerBit;

// One split line as a report keeps it: the split record holding it and
// which of the record's two lines it is.
struct SplitLineRef {
  RecordNumber record = 0;
  std::uint8_t half = 0;  // 0 the first line of the record, 1 the second
  friend bool operator==(const SplitLineRef&, const SplitLineRef&) = default;
};

// A split line loaded with its transaction, with the line mark of the
// filter: lines start as included.
struct ReportLine {
  SplitLine line;
  SplitLineRef ref;
  bool included = true;
};

// The texts of a transaction record, blank padded as stored, and its
// split links. Amount, date and flags come from its index entry.
struct ReportTransaction {
  Amount amount = 0;
  PackedDate date = 0;
  TransactionFlags flags = 0;
  std::string checkNumber;  // 5 characters
  std::string payee;        // 40
  std::string memo;         // 31
  std::uint16_t splitCount = 0;
  RecordNumber firstSplitRecord = 0;

  [[nodiscard]] bool split() const { return (flags & kSplitFlag) != 0 && splitCount != 0; }
};

class ReportAccount {
 public:
  virtual ~ReportAccount() = default;

  // The index entries of the transactions at positions 1 .. count(), in
  // register order; a pass walks them without a call per position.
  [[nodiscard]] virtual std::span<IndexEntry> entries() = 0;
  [[nodiscard]] std::size_t count() { return entries().size(); }
  // REQUIRES: 1 <= position <= count().
  [[nodiscard]] IndexEntry& entry(std::size_t position) { return entries()[position - 1]; }
  // A pass is about to read the records of `positions` transactions, so
  // that the account may read them in bulk rather than one by one. Ends
  // with end_reads.
  virtual void expect_reads(std::size_t positions) { (void)positions; }
  virtual void end_reads() {}
  // The record of the transaction at `position` into `out` (its strings
  // reused); false when it cannot be read (the user has been told).
  [[nodiscard]] virtual bool read_transaction(std::size_t position, ReportTransaction& out) = 0;
  // The split lines of a split transaction, all included; false when the
  // chain cannot be read (told).
  [[nodiscard]] virtual bool read_split_lines(const ReportTransaction& transaction, std::vector<ReportLine>& out) = 0;
  // One split line; nothing when it cannot be read (told).
  [[nodiscard]] virtual std::optional<SplitLine> read_split_line(SplitLineRef ref) = 0;
};

}  // namespace kestril
