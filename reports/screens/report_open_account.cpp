#include "reports/screens/report_open_account.h"

#include <algorithm>

#include "storage/index_gathering.h"
#include "storage/memory_budget.h"
#include "storage/transaction_record.h"

namespace kestril {

namespace {

// A pass reading at least this share of the records reads them in bulk.
constexpr std::size_t kBulkShare = 8;
// The near heap a report finds free beside the program's own data.
constexpr std::int64_t kNearHeapFree = 54'000;

void copy_text(std::string& out, std::span<const std::uint8_t> record, std::size_t at, std::size_t width) {
  out.assign(reinterpret_cast<const char*>(record.data() + at), width);
}

void fill_transaction(std::span<const std::uint8_t> bytes, ReportTransaction& out) {
  using namespace transactionfield;
  copy_text(out.checkNumber, bytes, kCheckNumber, kCheckNumberWidth);
  copy_text(out.payee, bytes, kPayee, kPayeeWidth);
  copy_text(out.memo, bytes, kMemo, kMemoWidth);
  out.splitCount = getU16(bytes, kSplitCount);
  out.firstSplitRecord = getU16(bytes, kFirstSplitRecord);
}

}  // namespace

RecordNumber ReportOpenAccount::record_of(const IndexEntry& entry) const {
  return entry.inCache() ? account_.cache().recordOfSlot(entry.entryRecord) : entry.entryRecord;
}

void ReportOpenAccount::expect_reads(std::size_t positions) {
  records_.clear();
  AccountDataFile& data = account_.dataFile();
  const std::uint32_t records = data.recordCount();
  if (records == 0 || positions < records / kBulkShare) return;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(records) * kRecordSize);
  for (std::uint32_t first = 1; first <= records; first += kRecordsPerPiece) {
    const std::size_t count = std::min<std::size_t>(kRecordsPerPiece, records - first + 1);
    const std::span<std::uint8_t> piece(bytes.data() + (first - 1) * kRecordSize, count * kRecordSize);
    if (!data.readRecords(static_cast<RecordNumber>(first), count, piece)) return;  // record by record then
  }
  records_ = std::move(bytes);
}

std::optional<std::span<const std::uint8_t>> ReportOpenAccount::bulk_record(RecordNumber number,
                                                                            RecordKind kind) const {
  const std::size_t at = (static_cast<std::size_t>(number) - 1) * kRecordSize;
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
  out.clear();
  const std::size_t count = transaction.splitCount;
  // From the bulk read while every record of the chain is there.
  for (RecordNumber next = transaction.firstSplitRecord; !records_.empty() && out.size() < count;) {
    const auto bytes = bulk_record(next, RecordKind::SplitDetail);
    if (!bytes) break;
    const SplitDetailRecord record = decodeSplitDetail(*bytes);
    out.push_back({.line = record.first, .ref = {next, 0}});
    if (out.size() < count) out.push_back({.line = *record.second, .ref = {next, 1}});
    next = record.nextRecord;
  }
  if (out.size() == count) return true;
  out.clear();
  const std::optional<std::vector<SplitDetailRecord>> records =
      account_.readSplitRecords(transaction.firstSplitRecord, count);
  if (!records) return false;
  for (const SplitDetailRecord& record : *records) {
    out.push_back({.line = record.first, .ref = {record.recordNumber, 0}});
    if (out.size() < count) out.push_back({.line = *record.second, .ref = {record.recordNumber, 1}});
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
  const std::int64_t free = static_cast<std::int64_t>(std::max(freeMemoryKb, 0)) * 1024;
  // The account holds its index, list buffer and cache in one share of
  // what the machine has free: the largest block it could have.
  const std::int64_t accountBytes = largestBlock(freeMemoryKb) + 32;
  const SpeedupIndex& index = account.index();
  const std::int64_t indexSpare =
      static_cast<std::int64_t>(index.capacity() - index.entryCount()) * static_cast<std::int64_t>(kIndexEntrySize) -
      18;
  return {.farBytes = std::max<std::int64_t>(0, free - accountBytes),
          .listSpare = list ? static_cast<std::int64_t>(list->capacity()) - list->usedSize() - 1 : 0,
          .indexSpare = std::max<std::int64_t>(0, indexSpare),
          .nearBytes = kNearHeapFree,
          .cache = &cache};
}

}  // namespace kestril
