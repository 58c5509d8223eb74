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

// An entry with its place in the rebuilt order as one number: the date,
// then the numbered checks before the others, the numbered ones by number
// (a later record before an earlier one of the same number), the others
// by record. That is the order placing the entries one by one with
// InsertMode::Rebuild gives. Check numbers have at most five digits.
struct Gathered {
  std::uint64_t key = 0;
  IndexEntry entry;
};

std::uint64_t rebuildKey(PackedDate date, std::uint32_t checkValue, RecordNumber record) {
  const std::uint64_t numbered = checkValue != 0;
  const std::uint64_t within = numbered ? 0xFFFFu - record : record;
  return std::uint64_t{date} << 40 | (1 - numbered) << 39 | std::uint64_t{checkValue & 0x7FFFFF} << 16 | within;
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
      // Records whose kind bits were wrong get them back; the changed
      // stretch of the piece goes back to the disk with one write.
      std::size_t firstChanged = count, lastChanged = 0;
      for (std::size_t k = 0; k < count; ++k) {
        const std::span<std::uint8_t> record(piece.data() + k * kRecordSize, kRecordSize);
        if (recordKindOf(record) != RecordKind::Transaction) continue;
        const auto number = static_cast<RecordNumber>(first + k);
        const TransactionFlags stored = record[transactionfield::kFlags];
        const Amount amount = getI32(record, transactionfield::kAmount);
        const PackedDate date = getU16(record, transactionfield::kDate);
        const std::string_view checkNumber(reinterpret_cast<const char*>(record.data() + transactionfield::kCheckNumber),
                                           transactionfield::kCheckNumberWidth);
        const TransactionFlags flags = rebuiltFlags(stored, amount, checkNumber);
        gathered.push_back({rebuildKey(date, checkNumberValue(checkNumber), number), {number, amount, date, flags}});
        if (flags == stored) continue;
        record[transactionfield::kFlags] = flags;
        firstChanged = std::min(firstChanged, k);
        lastChanged = k;
      }
      if (firstChanged < count) {
        const std::size_t changed = lastChanged - firstChanged + 1;
        const std::span<std::uint8_t> stretch(piece.data() + firstChanged * kRecordSize, changed * kRecordSize);
        for (std::size_t k = 0; k < changed; ++k)
          prepareForDisk(stretch.subspan(k * kRecordSize, kRecordSize), static_cast<RecordNumber>(first + firstChanged + k));
        if (!data_.writeRecords(static_cast<RecordNumber>(first + firstChanged), changed, stretch)) return false;
      }
    }
  }
  std::sort(gathered.begin(), gathered.end(), [](const Gathered& a, const Gathered& b) { return a.key < b.key; });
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
