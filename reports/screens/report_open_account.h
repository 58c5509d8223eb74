#pragma once
// The open account as the reports read it: its index, its records (in
// bulk, straight from the data file, when a pass reads many of them) and
// its split chains, and its record cache as a lender of report memory.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "reports/report_account.h"
#include "reports/report_memory.h"
#include "storage/memorized_list.h"
#include "storage/open_account.h"

namespace kestril {

class ReportOpenAccount final : public ReportAccount, public CacheLender {
 public:
  explicit ReportOpenAccount(OpenAccount& account) : account_(account) {}

  [[nodiscard]] std::span<IndexEntry> entries() override {
    SpeedupIndex& index = account_.index();
    return index.entryCount() == 0 ? std::span<IndexEntry>() : std::span(&index.entryAt(1), index.entryCount());
  }
  // A pass over more than an eighth of the data file's records reads the
  // whole file in large pieces first: far faster than record by record.
  void expect_reads(std::size_t positions) override;
  void end_reads() override;
  [[nodiscard]] bool read_transaction(std::size_t position, ReportTransaction& out) override;
  [[nodiscard]] bool read_split_lines(const ReportTransaction& transaction, std::vector<ReportLine>& out) override;
  [[nodiscard]] std::optional<SplitLine> read_split_line(SplitLineRef ref) override;

  [[nodiscard]] std::size_t slots() const override { return account_.cache().slotCount(); }
  [[nodiscard]] std::span<std::uint8_t> borrow(std::size_t count) override { return account_.borrowCacheTail(count); }
  void give_back() override { account_.returnCacheTail(); }

 private:
  // The bytes of record `number` as read in bulk, when they were and hold
  // a sound record of `kind`.
  [[nodiscard]] std::optional<std::span<const std::uint8_t>> bulk_record(RecordNumber number, RecordKind kind) const;
  // The lines of the chain from record `first` as read in bulk, when every
  // record of it was.
  [[nodiscard]] bool bulk_split_lines(RecordNumber first, std::span<ReportLine> lines) const;
  [[nodiscard]] RecordNumber record_of(const IndexEntry& entry) const;

  OpenAccount& account_;
  // Records 1 .. N while a pass reads in bulk, in memory it does not clear
  // first.
  std::unique_ptr<std::uint8_t[]> bulk_;
  std::span<const std::uint8_t> records_;
};

// What the machine gives a report besides the cache: far memory beyond
// what the open account holds, the spare space of the memorized list and
// the index, and the near heap.
[[nodiscard]] MemorySources report_memory_sources(int freeMemoryKb, OpenAccount& account, const MemorizedList* list,
                                                  CacheLender& cache);

}  // namespace kestril
