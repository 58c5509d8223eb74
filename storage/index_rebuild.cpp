// Rebuilding the speedup index from the data file: the records are read
// in large pieces and gathered (index_gathering.h) with a progress box the
// user may stop, the recomputed flags written back, and the new speedup
// file written.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "platform/desktop.h"
#include "shell/button_sets.h"
#include "shell/draw_text.h"
#include "shell/message_box.h"
#include "shell/message_layout.h"
#include "shell/status_box.h"
#include "storage/index_gathering.h"
#include "storage/open_account.h"

namespace kestril {

namespace {

constexpr std::string_view kRebuildTitle = "Reconstructing Speedup File";
constexpr int kCancelOnly = 3;

class ProgressBox {
 public:
  explicit ProgressBox(WindowRing& ring) : ring_(ring) {
    const std::vector<std::string> lines = {"", "#" + std::string(1, static_cast<char>(26)), ""};
    openStatusBox(ring_, kCancelOnly, kRebuildTitle, lines);
    lineY_ = layoutMessageBox(kRebuildTitle, lines, 1).lines[1].y;
  }
  ~ProgressBox() { closeStatusBox(ring_); }
  ProgressBox(const ProgressBox&) = delete;
  ProgressBox& operator=(const ProgressBox&) = delete;

  void show(std::uint32_t record, std::uint32_t records) {
    Window* box = ring_.messages().statusBoxes.empty() ? nullptr : ring_.messages().statusBoxes.back();
    if (!box) return;
    char text[40];
    std::snprintf(text, sizeof text, "   Record %5u of %5u.", record, records);
    drawTextAt(ring_.desktop(), box->outer.x + kMessageTextLeft, box->outer.y + lineY_, text);
    ring_.desktop().redrawScreen();
  }

 private:
  WindowRing& ring_;
  int lineY_ = 0;
};

}  // namespace

bool OpenAccount::rebuildIndex() {
  const std::uint32_t records = data_.recordCount();
  if (records > rebuildRecordLimit(options_.freeMemoryKb)) {
    (void)messageBox(ring(), buttonset::Ok, "P R O B L E M", {"Not enough memory to ", "reconstruct."});
    return false;
  }
  {
    ProgressBox progress(ring());
    const std::string path = data_.companionPath("ix");
    if (speedupFile_.isOpen()) (void)files_.checkedClose(speedupFile_);
    // Whatever holds the name must go, or the new file cannot be made.
    if (files_.nameInUse(path) && !files_.checkedRemove(path, true)) {
      problemBox(ring(), "Could not delete old Speedup file.");
      return false;
    }
    std::vector<IndexEntry> block = index_.releaseBlock();  // position 0 stands for the file's header
    block.reserve(largestIndexCapacity(records));
    block.emplace_back();
    IndexGathering gathered(block, records);
    const auto buffer = std::make_unique_for_overwrite<RecordPiece>();
    for (std::uint32_t first = 1; first <= records; first += kRecordsPerPiece) {
      progress.show(first, records);
      if (userStopped(ring())) return false;
      const std::size_t count = std::min<std::size_t>(kRecordsPerPiece, records - first + 1);
      const std::span<std::uint8_t> piece(buffer->bytes, count * kRecordSize);
      if (!data_.readRecords(static_cast<RecordNumber>(first), count, piece)) return false;
      const std::span<std::uint8_t> changed = gathered.gatherPiece(piece, static_cast<RecordNumber>(first));
      if (changed.empty()) continue;
      const auto firstChanged = static_cast<RecordNumber>(first + (changed.data() - piece.data()) / kRecordSize);
      if (!data_.writeRecords(firstChanged, changed.size() / kRecordSize, changed)) return false;
    }
    gathered.order();
    index_.takeRebuiltEntries(std::move(block));
    index_.addToBalance(WideAmount::wrapped(gathered.total()));
  }
  data_.header().freeRecordHead = 0;
  data_.header().freePairHead = 0;
  const bool written = createSpeedupFile(data_.header().changeStamp) && data_.rewriteHeader();
  if (!written) problemBox(ring(), kUnableToLoad);
  return written;
}

}  // namespace kestril
