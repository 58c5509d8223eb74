// Rebuilding the speedup index from the data file. The records are read in
// large pieces; the entries are gathered and then put in the order that
// placing them one by one with InsertMode::Rebuild gives, with one sort
// instead of a shift per record.
#include <algorithm>
#include <cstdio>

#include "platform/desktop.h"
#include "shell/button_sets.h"
#include "shell/draw_text.h"
#include "shell/message_box.h"
#include "shell/message_layout.h"
#include "shell/status_box.h"
#include "storage/open_account.h"

namespace kestril {

namespace {

constexpr std::string_view kRebuildTitle = "Reconstructing Speedup File";
constexpr int kCancelOnly = 3;
// Records read at once: the largest piece below 64,000 bytes.
constexpr std::size_t kRecordsPerRead = 64000 / kRecordSize;
// The progress line and the keyboard are looked at every this many records.
constexpr std::uint32_t kProgressStep = 64;

struct Gathered {
  IndexEntry entry;
  std::uint32_t checkValue = 0;
};

// Placing an entry with InsertMode::Rebuild puts, within one day, the
// numbered checks in ascending number (a later record before an earlier
// one of the same number) and then the others in record order.
bool rebuildOrder(const Gathered& a, const Gathered& b) {
  if (a.entry.entryDate != b.entry.entryDate) return a.entry.entryDate < b.entry.entryDate;
  if ((a.checkValue == 0) != (b.checkValue == 0)) return a.checkValue != 0;
  if (a.checkValue != b.checkValue) return a.checkValue < b.checkValue;
  return a.checkValue == 0 ? a.entry.entryRecord < b.entry.entryRecord : a.entry.entryRecord > b.entry.entryRecord;
}

class ProgressBox {
 public:
  explicit ProgressBox(WindowRing& ring) : ring_(ring) {
    lines_ = {"", "#" + std::string(1, static_cast<char>(26)), ""};
    openStatusBox(ring_, kCancelOnly, kRebuildTitle, lines_);
  }
  ~ProgressBox() { closeStatusBox(ring_); }
  ProgressBox(const ProgressBox&) = delete;
  ProgressBox& operator=(const ProgressBox&) = delete;

  void show(std::uint32_t record, std::uint32_t records) {
    Window* box = ring_.messages().statusBoxes.empty() ? nullptr : ring_.messages().statusBoxes.back();
    if (!box) return;
    char text[40];
    std::snprintf(text, sizeof text, "   Record %5u of %5u.", record, records);
    const MessageLayout layout = layoutMessageBox(kRebuildTitle, lines_, 1);
    drawTextAt(ring_.desktop(), box->outer.x + kMessageTextLeft, box->outer.y + layout.lines[1].y, text);
    ring_.desktop().redrawScreen();
  }

 private:
  WindowRing& ring_;
  std::vector<std::string> lines_;
};

}  // namespace

bool OpenAccount::rebuildIndex() {
  const std::uint32_t records = data_.recordCount();
  std::vector<Gathered> gathered;
  if (!rebuildFits(options_.freeMemoryKb, records)) {
    (void)messageBox(ring(), buttonset::Ok, "P R O B L E M", {"Not enough memory to ", "reconstruct."});
    return false;
  }
  {
    ProgressBox progress(ring());
    const std::string path = data_.companionPath("ix");
    if (speedupFile_.isOpen()) (void)files_.checkedClose(speedupFile_);
    if (files_.fileExists(path) && !files_.checkedRemove(path, true)) {
      problemBox(ring(), "Could not delete old Speedup file.");
      return false;
    }
    gathered.reserve(records);
    std::vector<std::uint8_t> piece(kRecordsPerRead * kRecordSize);
    for (std::uint32_t first = 1; first <= records; first += kRecordsPerRead) {
      const std::size_t count = std::min<std::size_t>(kRecordsPerRead, records - first + 1);
      for (std::uint32_t i = first; i < first + count; ++i) {
        if ((i - 1) % kProgressStep != 0 && i != records) continue;
        progress.show(i, records);
        if (userStopped(ring())) return false;
      }
      if (!data_.readRecords(static_cast<RecordNumber>(first), count, piece)) return false;
      for (std::size_t k = 0; k < count; ++k) {
        const std::span<std::uint8_t> record(piece.data() + k * kRecordSize, kRecordSize);
        if (recordKindOf(record) != RecordKind::Transaction) continue;
        const auto number = static_cast<RecordNumber>(first + k);
        const TransactionRecord transaction = decodeTransaction(record);
        const TransactionFlags flags = rebuiltFlags(transaction.flags, transaction.amount, transaction.checkNumber);
        gathered.push_back({{number, transaction.amount, transaction.date, flags}, checkNumberValue(transaction.checkNumber)});
        if (flags == transaction.flags) continue;
        record[transactionfield::kFlags] = flags;
        prepareForDisk(record, number);
        if (!data_.writeRecords(number, 1, record)) return false;
      }
    }
  }
  std::sort(gathered.begin(), gathered.end(), rebuildOrder);
  index_.reset(gathered.size() + 2);
  for (const Gathered& item : gathered) {
    (void)index_.openGap(index_.entryCount() + 1);
    index_.entryAt(index_.entryCount()) = item.entry;
  }
  data_.header().freeRecordHead = 0;
  data_.header().freePairHead = 0;
  const bool written = writeSpeedupFile(data_.header().changeStamp, true) && data_.rewriteHeader();
  index_.reset(0);
  if (!written) problemBox(ring(), kUnableToLoad);
  return written;
}

}  // namespace kestril
