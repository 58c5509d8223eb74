// Rebuilding the speedup index from the data file. The records are read in
// large pieces and the transactions' entries gathered into the index block
// itself, those entered late (dated before one ahead of them in the file)
// set apart; then they are put in the order that recording them one by one
// in file order gives, so that a rebuild keeps the register order and
// running balances the user saw. No entry is placed one at a time: the late
// ones are sorted and merged in, and only days whose checks were recorded
// out of number order are sorted.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "storage/open_account.h"

namespace kestril {

namespace {

constexpr std::string_view kRebuildTitle = "Reconstructing Speedup File";
// Records read at once: the largest piece below 64,000 bytes. The progress
// line and the keyboard are looked at before each piece.
constexpr std::size_t kRecordsPerRead = 64000 / kRecordSize;

// The piece of records read at once. On a page boundary, because the host
// copies a file into such a buffer markedly faster than into one that
// merely happens to be somewhere on the heap.
struct alignas(4096) ReadPiece {
  std::uint8_t bytes[kRecordsPerRead * kRecordSize];
};

// The transactions' entries as gathered, and what they are placed by.
struct Gathered {
  Gathered(std::vector<IndexEntry>& block, std::uint32_t records)
      : inOrder(block), places(std::make_unique_for_overwrite<std::uint32_t[]>(records + 1)) {}
  // Those dated no earlier than any ahead of them in the file, which are
  // therefore in date order: all but the ones entered late. Into the index
  // block, after its position 0.
  std::vector<IndexEntry>& inOrder;
  std::vector<IndexEntry> late;  // the others, in file order
  PackedDate latest = 0;
  // By record number, set for transactions only: the check number's value,
  // then the entry's place in its day.
  std::unique_ptr<std::uint32_t[]> places;
  std::int64_t total = 0;  // of the amounts
};

// Gathers the transactions of a piece of records read from `first` on and
// gives those whose kind bits were wrong their recomputed flags. Answers
// the stretch of the piece that changed (empty when none did); the records
// between the changed ones are in it as they were read. A damaged record
// (isSoundRecord) is no transaction and stays as it is.
std::span<std::uint8_t> gatherPiece(std::span<std::uint8_t> piece, RecordNumber first, Gathered& gathered) {
  std::size_t firstChanged = piece.size(), endChanged = 0;
  PackedDate latest = gathered.latest;
  std::int64_t total = gathered.total;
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
      gathered.late.push_back(entry);
    } else {
      latest = date;
      gathered.inOrder.push_back(entry);
    }
    gathered.places[number] = reading.value;
    total += amount;
    if (flags == stored) continue;
    TransactionRecord repaired = decodeTransaction(record);
    repaired.flags = flags;
    const RecordBytes bytes = encodeTransaction(repaired);
    std::copy(bytes.begin(), bytes.end(), record.begin());
    firstChanged = std::min(firstChanged, at);
    endChanged = at + kRecordSize;
  }
  gathered.latest = latest;
  gathered.total = total;
  if (endChanged == 0) return {};
  return piece.subspan(firstChanged, endChanged - firstChanged);
}

// Puts the late entries, sorted by date and in file order within a date,
// among the others, merging from the back. A tie goes to the entry that
// was in order: it lies ahead in the file of every late entry of its date.
// The block then holds all entries by date, in file order within a date.
void mergeLateEntries(Gathered& gathered) {
  std::vector<IndexEntry>& block = gathered.inOrder;
  std::vector<IndexEntry>& late = gathered.late;
  std::stable_sort(late.begin(), late.end(),
                   [](const IndexEntry& a, const IndexEntry& b) { return a.entryDate < b.entryDate; });
  std::size_t from = block.size();
  block.resize(block.size() + late.size());
  for (std::size_t to = block.size(), fromLate = late.size(); fromLate > 0;) {
    if (from > 1 && block[from - 1].entryDate > late[fromLate - 1].entryDate)
      block[--to] = block[--from];
    else
      block[--to] = late[--fromLate];
  }
}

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

// The rebuild's progress, reported for as long as it lives.
class Progress {
 public:
  explicit Progress(ProblemReport& problems) : problems_(problems) { problems_.openProgress(kRebuildTitle); }
  ~Progress() { problems_.closeProgress(); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void show(std::uint32_t record, std::uint32_t records) {
    char text[40];
    std::snprintf(text, sizeof text, "   Record %5u of %5u.", record, records);
    problems_.showProgress(text);
  }

 private:
  ProblemReport& problems_;
};

}  // namespace

bool OpenAccount::rebuildIndex() {
  const std::uint32_t records = data_.recordCount();
  if (records > rebuildRecordLimit(options_.freeMemoryKb)) {
    problems().tell({kProblemTitle, {"Not enough memory to ", "reconstruct."}});
    return false;
  }
  {
    Progress progress(problems());
    const std::string path = data_.companionPath("ix");
    if (speedupFile_.isOpen()) (void)files_.checkedClose(speedupFile_);
    // Whatever holds the name must go, or the new file cannot be made.
    if (files_.nameInUse(path) && !files_.checkedRemove(path, true)) {
      reportProblem(problems(), "Could not delete old Speedup file.");
      return false;
    }
    std::vector<IndexEntry> block = index_.releaseBlock();  // position 0 stands for the file's header
    block.reserve(largestIndexCapacity(records));
    block.emplace_back();
    Gathered gathered(block, records);
    const auto buffer = std::make_unique_for_overwrite<ReadPiece>();
    for (std::uint32_t first = 1; first <= records; first += kRecordsPerRead) {
      progress.show(first, records);
      if (problems().stopRequested()) return false;
      const std::size_t count = std::min<std::size_t>(kRecordsPerRead, records - first + 1);
      const std::span<std::uint8_t> piece(buffer->bytes, count * kRecordSize);
      if (!data_.readRecords(static_cast<RecordNumber>(first), count, piece)) return false;
      const std::span<std::uint8_t> changed = gatherPiece(piece, static_cast<RecordNumber>(first), gathered);
      if (changed.empty()) continue;
      const auto firstChanged = static_cast<RecordNumber>(first + (changed.data() - piece.data()) / kRecordSize);
      if (!data_.writeRecords(firstChanged, changed.size() / kRecordSize, changed)) return false;
    }
    mergeLateEntries(gathered);
    placeDays(std::span(block).subspan(1), gathered.places.get());
    index_.takeRebuiltEntries(std::move(block));
    index_.addToBalance(WideAmount::wrapped(gathered.total));
  }
  data_.header().freeRecordHead = 0;
  data_.header().freePairHead = 0;
  const bool written = createSpeedupFile(data_.header().changeStamp) && data_.rewriteHeader();
  if (!written) reportProblem(problems(), kUnableToLoad);
  return written;
}

}  // namespace kestril
