// Gathering a rebuild's entries into the index block itself, those entered
// late (dated before one ahead of them in the file) set apart; then
// ordering them. No entry is placed one at a time: the late ones are
// sorted and merged in, and only days whose checks were recorded out of
// number order are sorted.
#include "storage/index_gathering.h"

#include <algorithm>

#include "storage/transaction_record.h"

namespace kestril {

namespace {

// Recording a day's transactions one by one (insertPosition for a new
// one) puts a numbered check before the first of its day with a higher
// number and any other after all of its day. That is ascending order of
// (place, record number), where a check's place is its number and any
// other's the highest number recorded before it that day. The places rise
// unless a check has a lower number than one ahead of it in the file, so
// only such a day is sorted, and its places are set for that.
// REQUIRES: the entries by date, in file order within a date.
void placeDays(std::span<IndexEntry> entries, std::uint32_t* places) {
  const auto sortDay = [places](std::span<IndexEntry> day) {
    std::uint32_t highest = 0;
    for (const IndexEntry& entry : day) {
      std::uint32_t& place = places[entry.entryRecord];
      if (place == 0) place = highest;
      highest = std::max(highest, place);
    }
    std::sort(day.begin(), day.end(), [places](const IndexEntry& a, const IndexEntry& b) {
      const std::uint32_t placeA = places[a.entryRecord], placeB = places[b.entryRecord];
      return placeA != placeB ? placeA < placeB : a.entryRecord < b.entryRecord;
    });
  };
  std::size_t dayStart = 0;
  std::uint32_t highest = 0;
  bool rising = true;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].entryDate != entries[dayStart].entryDate) {
      if (!rising) sortDay(entries.subspan(dayStart, i - dayStart));
      dayStart = i;
      highest = 0;
      rising = true;
    }
    const std::uint32_t number = places[entries[i].entryRecord];
    rising = rising && (number == 0 || number >= highest);
    highest = std::max(highest, number);
  }
  if (!rising) sortDay(entries.subspan(dayStart));
}

}  // namespace

IndexGathering::IndexGathering(std::vector<IndexEntry>& block, std::uint32_t records)
    : inOrder_(block), places_(std::make_unique_for_overwrite<std::uint32_t[]>(records + 1)) {}

std::span<std::uint8_t> IndexGathering::gatherPiece(std::span<std::uint8_t> piece, RecordNumber first) {
  std::size_t firstChanged = piece.size(), endChanged = 0;
  PackedDate latest = latest_;
  std::int64_t total = total_;
  for (std::size_t at = 0; at < piece.size(); at += kRecordSize) {
    const std::span<std::uint8_t> record = piece.subspan(at, kRecordSize);
    const auto number = static_cast<RecordNumber>(first + at / kRecordSize);
    if (recordKindOf(record) != RecordKind::Transaction || !isSoundRecord(record, number)) continue;
    const TransactionFlags stored = record[transactionfield::kFlags];
    const Amount amount = getI32(record, transactionfield::kAmount);
    const PackedDate date = getU16(record, transactionfield::kDate);
    const std::string_view checkNumber(reinterpret_cast<const char*>(record.data() + transactionfield::kCheckNumber),
                                       transactionfield::kCheckNumberWidth);
    const CheckNumberReading reading = readCheckNumber(checkNumber);
    const TransactionFlags flags = rebuiltFlags(stored, amount, checkNumber, reading);
    const IndexEntry entry{.entryRecord = number, .entryAmount = amount, .entryDate = date, .entryFlags = flags};
    if (date < latest) {
      late_.push_back(entry);
    } else {
      latest = date;
      inOrder_.push_back(entry);
    }
    places_[number] = reading.value;
    total += amount;
    if (flags == stored) continue;
    TransactionRecord repaired = decodeTransaction(record);
    repaired.flags = flags;
    const RecordBytes bytes = encodeTransaction(repaired);
    std::copy(bytes.begin(), bytes.end(), record.begin());
    firstChanged = std::min(firstChanged, at);
    endChanged = at + kRecordSize;
  }
  latest_ = latest;
  total_ = total;
  if (endChanged == 0) return {};
  return piece.subspan(firstChanged, endChanged - firstChanged);
}

void IndexGathering::order() {
  mergeLateEntries();
  placeDays(std::span(inOrder_).subspan(1), places_.get());
}

// Puts the late entries, sorted by date and in file order within a date,
// among the others, merging from the back. A tie goes to the entry that
// was in order: it lies ahead in the file of every late entry of its date.
// The block then holds all entries by date, in file order within a date.
void IndexGathering::mergeLateEntries() {
  std::vector<IndexEntry>& block = inOrder_;
  std::stable_sort(late_.begin(), late_.end(),
                   [](const IndexEntry& a, const IndexEntry& b) { return a.entryDate < b.entryDate; });
  std::size_t from = block.size();
  block.resize(block.size() + late_.size());
  for (std::size_t to = block.size(), fromLate = late_.size(); fromLate > 0;) {
    if (from > 1 && block[from - 1].entryDate > late_[fromLate - 1].entryDate)
      block[--to] = block[--from];
    else
      block[--to] = late_[--fromLate];
  }
}

}  // namespace kestril
