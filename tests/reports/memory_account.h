/*
 * Stands in for a stored account by answering the ReportAccount calls from vectors and a map. add
 * turns a plain transaction into an index entry, a padded record and split lines, and the read
 * methods find them again by the same position or the same record and half. The two public
 * counters let a test watch record reads and make one of them fail.
 */
#pragma once
// An account held in memory for the report tests: index entries in
// register order, their records and split chains, no files.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/padding.h"
#include "reports/report_account.h"

namespace kestril::test {

class MemoryAccount : public ReportAccount {
 public:
  struct Transaction {
    PackedDate date = 0;
    Amount amount = 0;
    std::string payee, memo, number;
    ClearedStatus cleared = ClearedStatus::NotCleared;
    std::vector<SplitLine> lines;
  };

  // REQUIRES: added in date order.
  std::size_t add(const Transaction& t) {
    // Positions start at 1, so the record sits at position - 1.
    const std::size_t position = entries_.size() + 1;
    TransactionFlags flags = static_cast<TransactionFlags>(t.cleared);
    ReportTransaction record{.amount = t.amount,
                             .date = t.date,
                             .checkNumber = blank_padded(t.number, 5),
                             .payee = blank_padded(t.payee, 40),
                             .memo = blank_padded(t.memo, 31)};
    if (!t.lines.empty()) {
      flags |= kSplitFlag;
      record.splitCount = static_cast<std::uint16_t>(t.lines.size());
      record.firstSplitRecord = nextRecord_;
      // Two split lines share a record, as halves 0 and 1. Three lines starting at 1000 take
      // {1000, 0}, {1000, 1} and {1001, 0}, and the next split starts at 1002, never in a
      // half-used record.
      for (std::size_t i = 0; i < t.lines.size(); ++i) {
        SplitLine line = t.lines[i];
        line.memo = blank_padded(line.memo, 31);
        lines_[{nextRecord_, static_cast<std::uint8_t>(i % 2)}] = line;
        if (i % 2 == 1 || i + 1 == t.lines.size()) ++nextRecord_;
      }
    }
    record.flags = flags;
    entries_.push_back({.entryRecord = static_cast<std::uint16_t>(position),
                        .entryAmount = t.amount,
                        .entryDate = t.date,
                        .entryFlags = flags});
    records_.push_back(record);
    return position;
  }

  // The span views entries_ directly, so a later add can invalidate it.
  [[nodiscard]] std::span<IndexEntry> entries() override { return entries_; }
  [[nodiscard]] bool read_transaction(std::size_t position, ReportTransaction& out) override {
    // Failed reads are counted too.
    ++reads;
    if (unreadable == position) return false;
    out = records_[position - 1];
    return true;
  }
  [[nodiscard]] bool read_split_lines(const ReportTransaction& t, std::vector<ReportLine>& out) override {
    out.clear();
    for (std::size_t i = 0; i < t.splitCount; ++i) {
      // Must mirror the numbering in add: line i lies in half i % 2 of record first + i / 2.
      const SplitLineRef ref{static_cast<RecordNumber>(t.firstSplitRecord + i / 2), static_cast<std::uint8_t>(i % 2)};
      out.push_back({.line = lines_.at({ref.record, ref.half}), .ref = ref});
    }
    return true;
  }
  [[nodiscard]] std::optional<SplitLine> read_split_line(SplitLineRef ref) override {
    const auto found = lines_.find({ref.record, ref.half});
    if (found == lines_.end()) return std::nullopt;
    return found->second;
  }

  std::size_t reads = 0;
  // Zero fails no read, since positions start at 1.
  std::size_t unreadable = 0;  // a position whose record cannot be read

 private:
  std::vector<IndexEntry> entries_;
  std::vector<ReportTransaction> records_;
  std::map<std::pair<RecordNumber, std::uint8_t>, SplitLine> lines_;
  RecordNumber nextRecord_ = 1000;
};

}  // namespace kestril::test
