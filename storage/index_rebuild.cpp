// Rebuilding the speedup index from the data file. The records are read in
// large pieces; the entries are gathered and then put in the order that
// recording them one by one in file order gives, so that a rebuild keeps
// the register order and running balances the user saw: one sort by date,
// then each day placed by the recording rule.
#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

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

// An entry with what places it: its date and its check number's value.
struct Gathered {
  PackedDate date = 0;
  std::uint32_t checkValue = 0;
  IndexEntry entry;
};

// Puts the entries of one day, given in file order, in the order recording
// them one by one gives (InsertMode::Normal for a new transaction): a
// numbered check before the first of the day with a higher number, any
// other after all of its day.
void placeDay(std::span<Gathered> day, std::vector<Gathered>& placed) {
  placed.clear();
  for (const Gathered& item : day) {
    auto at = placed.end();
    if (item.checkValue != 0)
      at = std::find_if(placed.begin(), placed.end(), [&](const Gathered& g) { return g.checkValue > item.checkValue; });
    placed.insert(at, item);
  }
  std::copy(placed.begin(), placed.end(), day.begin());
}

// Register order for entries gathered in file order.
void placeInRegisterOrder(std::vector<Gathered>& gathered) {
  std::stable_sort(gathered.begin(), gathered.end(), [](const Gathered& a, const Gathered& b) { return a.date < b.date; });
  std::vector<Gathered> placed;
  for (auto day = gathered.begin(); day != gathered.end();) {
    const auto next = std::find_if(day, gathered.end(), [&](const Gathered& g) { return g.date != day->date; });
    placeDay(std::span<Gathered>(day, next), placed);
    day = next;
  }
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
        gathered.push_back({date, checkNumberValue(checkNumber), {number, amount, date, flags}});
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
  placeInRegisterOrder(gathered);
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
