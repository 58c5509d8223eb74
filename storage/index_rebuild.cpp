// Rebuilding the speedup index from the data file: the records are read
// in large pieces and gathered (index_gathering.h) while the progress is
// reported and the user may stop, the recomputed flags written back, and
// the new speedup file written.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "storage/index_gathering.h"
#include "storage/open_account.h"

namespace kestril {

namespace {

constexpr std::string_view kRebuildTitle = "Reconstructing Speedup File";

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
    IndexGathering gathered(block, records);
    const auto buffer = std::make_unique_for_overwrite<RecordPiece>();
    for (std::uint32_t first = 1; first <= records; first += kRecordsPerPiece) {
      progress.show(first, records);
      if (problems().stopRequested()) return false;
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
  if (!written) reportProblem(problems(), kUnableToLoad);
  return written;
}

}  // namespace kestril
