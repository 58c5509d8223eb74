/*
 * Gives report passes the records and split lines of the open account. expect_reads may load the
 * whole data file into one buffer, which read_transaction and read_split_lines try first. Whatever
 * the buffer lacks, or holds in a form that fails a check, comes through the account instead, so a
 * pass works with or without the buffer. end_reads frees it. report_memory_sources separately adds
 * up the memory a report may use.
 */
#include "reports/screens/report_open_account.h"

#include <algorithm>
#include <cstring>

#include "storage/index_gathering.h"
#include "storage/memory_budget.h"
#include "storage/transaction_record.h"

namespace kestril {

namespace {

// A pass reading at least this share of the records reads them in bulk.
constexpr std::size_t kBulkShare = 8;
// The near heap a report finds free beside the program's own data.
constexpr std::int64_t kNearHeapFree = 54'000;

// Resized to what it holds already, the text takes the field without
// allocating, in a copy of a known size.
template <std::size_t At, std::size_t Width>
void copy_text(std::string& out, std::span<const std::uint8_t> record) {
  out.resize(Width);
  std::memcpy(out.data(), record.data() + At, Width);
}

// Copies just what the index does not hold; the caller sets amount, date and flags from the index
// entry.
void fill_transaction(std::span<const std::uint8_t> bytes, ReportTransaction& out) {
  using namespace transactionfield;
  copy_text<kCheckNumber, kCheckNumberWidth>(out.checkNumber, bytes);
  copy_text<kPayee, kPayeeWidth>(out.payee, bytes);
  copy_text<kMemo, kMemoWidth>(out.memo, bytes);
  out.splitCount = getU16(bytes, kSplitCount);
  out.firstSplitRecord = getU16(bytes, kFirstSplitRecord);
}

}  // namespace

RecordNumber ReportOpenAccount::record_of(const IndexEntry& entry) const {
  // For a cached entry, entryRecord is a cache slot and must be turned into a record number, since
  // the bulk buffer is addressed by record number.
  return entry.inCache() ? account_.cache().recordOfSlot(entry.entryRecord) : entry.entryRecord;
}

void ReportOpenAccount::expect_reads(std::size_t positions) {
  // Drops any earlier buffer first, so that each early return below leaves no old bytes to be
  // read.
  end_reads();
  AccountDataFile& data = account_.dataFile();
  const std::uint32_t records = data.recordCount();
  // With 800 records, a pass over 100 positions reads in bulk and one over 99 does not.
  if (records == 0 || positions < records / kBulkShare) return;
  const std::size_t size = static_cast<std::size_t>(records) * kRecordSize;
  auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  for (std::uint32_t first = 1; first <= records; first += kRecordsPerPiece) {
    // The last piece holds just the records that remain. Record numbers start at 1, so record 1
    // lies at offset 0 of the buffer.
    const std::size_t count = std::min<std::size_t>(kRecordsPerPiece, records - first + 1);
    const std::span<std::uint8_t> piece(bytes.get() + (first - 1) * kRecordSize, count * kRecordSize);
    if (!data.readRecords(static_cast<RecordNumber>(first), count, piece)) return;  // record by record then
  }
  // Handed over once every piece has been read. The buffer starts uninitialized, so a partly
  // filled one must not become visible to bulk_record.
  bulk_ = std::move(bytes);
  records_ = {bulk_.get(), size};
}

void ReportOpenAccount::end_reads() {
  bulk_.reset();
  records_ = {};
}

std::optional<std::span<const std::uint8_t>> ReportOpenAccount::bulk_record(RecordNumber number,
                                                                            RecordKind kind) const {
  const std::size_t at = (static_cast<std::size_t>(number) - 1) * kRecordSize;
  // Number 0 wraps around in the subtraction above and is refused here by itself. Without a bulk
  // read records_ is empty, so the bound refuses every other number.
  if (number == 0 || at + kRecordSize > records_.size()) return std::nullopt;
  const std::span<const std::uint8_t> bytes(records_.data() + at, kRecordSize);
  if (!isSoundRecord(bytes, number) || bytes[recordfield::kKind] != static_cast<std::uint8_t>(kind))
    return std::nullopt;
  return bytes;
}

bool ReportOpenAccount::read_transaction(std::size_t position, ReportTransaction& out) {
  const IndexEntry& entry = account_.index().entryAt(position);
  out.amount = entry.entryAmount;
  out.date = entry.entryDate;
  out.flags = entry.recordFlags();
  // The bulk bytes are used when their amount agrees with the index entry; otherwise the record is
  // fetched through the cache.
  if (const auto bytes = bulk_record(record_of(entry), RecordKind::Transaction);
      bytes && getI32(*bytes, transactionfield::kAmount) == entry.entryAmount) {
    fill_transaction(*bytes, out);
    return true;
  }
  // Through the cache, which tells of what it cannot read.
  const int slot = account_.transactionAt(position);
  if (slot < 0) return false;
  fill_transaction(account_.cache().slot(static_cast<std::size_t>(slot)), out);
  return true;
}

bool ReportOpenAccount::read_split_lines(const ReportTransaction& transaction, std::vector<ReportLine>& out) {
  // Lines kept from the last transaction keep the memory of their memos.
  out.resize(transaction.splitCount);
  // The size set above tells the bulk read how many lines to fill. It may fail after filling some,
  // so the path below writes again from the first line.
  if (bulk_split_lines(transaction.firstSplitRecord, out)) return true;
  const std::optional<std::vector<SplitDetailRecord>> records =
      account_.readSplitRecords(transaction.firstSplitRecord, out.size());
  if (!records) {
    out.clear();
    return false;
  }
  std::size_t at = 0;
  for (const SplitDetailRecord& record : *records) {
    // A record carries two lines, and the size test drops a surplus half: with a splitCount of 3,
    // the second line of the second record is left out.
    if (at < out.size()) out[at++] = {.line = record.first, .ref = {record.recordNumber, 0}};
    if (at < out.size()) out[at++] = {.line = *record.second, .ref = {record.recordNumber, 1}};
  }
  // Cuts off lines kept from before when the records gave fewer than splitCount.
  out.resize(at);
  return true;
}

bool ReportOpenAccount::bulk_split_lines(RecordNumber first, std::span<ReportLine> lines) const {
  std::size_t at = 0;
  // The number of lines ends the walk, not the link, so even a chain that loops back comes to an
  // end. A link of 0 with lines still to fill makes bulk_record fail.
  for (RecordNumber next = first; at < lines.size();) {
    const auto bytes = bulk_record(next, RecordKind::SplitDetail);
    if (!bytes) return false;
    for (std::uint8_t half = 0; half < kSplitLinesPerRecord && at < lines.size(); ++half) {
      ReportLine& line = lines[at++];
      decodeSplitLine(*bytes, half, line.line);
      line.ref = {next, half};
      // The line object may come from an earlier transaction, so its mark is set anew.
      line.included = true;
    }
    next = getU16(*bytes, splitfield::kNextRecord);
  }
  return true;
}

std::optional<SplitLine> ReportOpenAccount::read_split_line(SplitLineRef ref) {
  const int slot = account_.cache().getRecords(ref.record, 1, RecordKind::SplitDetail);
  if (slot < 0) return std::nullopt;
  const SplitDetailRecord record = decodeSplitDetail(account_.cache().slot(static_cast<std::size_t>(slot)));
  if (ref.half == 0) return record.first;
  return record.second;
}

MemorySources report_memory_sources(int freeMemoryKb, OpenAccount& account, const MemorizedList* list,
                                    CacheLender& cache) {
  // Negative free memory counts as none, and the product is taken in 64 bits.
  const std::int64_t free = static_cast<std::int64_t>(std::max(freeMemoryKb, 0)) * 1024;
  // The account holds its index, list buffer and cache in one share of
  // what the machine has free: the largest block it could have.
  const std::int64_t accountBytes = largestBlock(freeMemoryKb) + 32;
  const SpeedupIndex& index = account.index();
  // Room for the unused entries, less 18 bytes. A full index gives -18, which is raised to 0
  // below.
  const std::int64_t indexSpare =
      static_cast<std::int64_t>(index.capacity() - index.entryCount()) * static_cast<std::int64_t>(kIndexEntrySize) -
      18;
  // Held at 0 when the account's share is larger than what is free.
  return {.farBytes = std::max<std::int64_t>(0, free - accountBytes),
          .listSpare = list ? static_cast<std::int64_t>(list->capacity()) - list->usedSize() - 1 : 0,
          .indexSpare = std::max<std::int64_t>(0, indexSpare),
          .nearBytes = kNearHeapFree,
          .cache = &cache};
}

}  // namespace kestril
