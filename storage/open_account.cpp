// Opening, saving and closing an account.
#include "storage/open_account.h"

#include <algorithm>

#include "platform/machine/bios.h"
#include "storage/change_clock.h"

namespace kestril {

namespace {

constexpr std::string_view kListMissing = "Memorized list file is missing or invalid.";
constexpr std::string_view kNotEnoughMemory = "Not enough memory to ";
const std::vector<std::string> kNotUpdated = {"Kestril couldn't properly update your data disk.",
                                              "You may see a message about a missing speedup",
                                              "file the next time you use this account."};
// A load that fails again after a rebuild is not tried forever.
constexpr int kMostLoads = 3;

}  // namespace

OpenAccount::OpenAccount(CheckedFileAccess& files, Bios& bios, ChangeClock& clock, ListStore& list)
    : files_(files),
      bios_(bios),
      clock_(clock),
      list_(list),
      data_(files, bios, clock),
      cache_(data_, index_, files.problems()) {
  // The hook holds this object's address, which stays valid because an OpenAccount can be neither
  // copied nor moved.
  data_.setStampChangedHook([this] { index_.markStampStale(); });
}

OpenAccount::~OpenAccount() { closeAccountFiles(); }

bool OpenAccount::openAccount(std::string_view basePath, const AccountOptions& options) {
  closeAccountFiles();
  options_ = options;
  IndexStatus pending = options.forceRebuild ? IndexStatus::RebuildRequested : IndexStatus::Current;
  Load load = Load::Stale;
  // A stale load leaves its reason in pending, so the next attempt rebuilds the index instead of
  // trusting the same speedup file again.
  for (int attempt = 0; attempt < kMostLoads && load == Load::Stale; ++attempt) load = loadOnce(basePath, pending);
  if (load == Load::Loaded) return true;
  if (load == Load::Stale) reportProblem(problems(), kUnableToLoad);
  closeAccountFiles();
  return false;
}

bool OpenAccount::openListFile() {
  const std::string path = data_.companionPath("ml");
  if (list_.openFile(files_, path)) return true;
  // Refusing the offer fails the whole open; accepting it goes on with an empty list in a new
  // file.
  if (!problems().ask({kProblemTitle, {std::string(kListMissing)}})) return false;
  return list_.createEmptyFile(files_, path);
}

// When the header can be read, the file stays open in speedupFile_, and readSpeedupFile goes on
// with it if no rebuild is needed.
IndexStatus OpenAccount::speedupStatus(bool& silent) {
  const std::string path = data_.companionPath("ix");
  silent = false;
  if (!files_.fileExists(path) || !files_.checkedOpen(path, speedupFile_, true)) return IndexStatus::CannotOpen;
  std::array<std::uint8_t, kIndexHeaderSize> header{};
  if (!files_.checkedRead(speedupFile_, header, true)) return IndexStatus::CannotReadHeader;
  speedupStamp_ = speedupFileStamp(header);
  const ChangeStamp dataStamp = data_.header().changeStamp;
  // The bit in either stamp calls for a rebuild without the question, so even two equal stamps
  // count as different when they carry it.
  if ((speedupStamp_ | dataStamp) & kRebuildStampBit) {
    silent = true;
    return IndexStatus::StampDiffers;
  }
  return speedupStamp_ == dataStamp ? IndexStatus::Current : IndexStatus::StampDiffers;
}

// The bracketed number is the enum value of the status, so reordering IndexStatus changes what the
// user sees.
bool OpenAccount::askToRebuild(IndexStatus status) {
  const std::vector<std::string> lines = {"Don't worry.  Kestril will reconstruct the file.",
                                          "",
                                          "Kestril Tip:  A missing speedup file is usually caused",
                                          "by turning off your computer before exiting Kestril.",
                                          "",
                                          "[" + std::to_string(static_cast<int>(status)) + "]"};
  return problems().ask({"Missing Speedup File", lines});
}

OpenAccount::Load OpenAccount::loadOnce(std::string_view basePath, IndexStatus& pending) {
  if (!files_.fileExists(std::string(basePath) + ".KCH")) {
    reportProblem(problems(), kUnableToLoad);
    return Load::Failed;
  }
  if (!data_.open(basePath, options_.removableDataDisk)) return Load::Failed;
  if (!openListFile()) {
    closeAccountFiles();
    return Load::Failed;
  }
  bool silent = false;
  IndexStatus status = speedupStatus(silent);
  // A pending reason overrides what the file says, but silent keeps the file's answer: a requested
  // rebuild asks nothing when a stamp carries the rebuild bit.
  if (pending != IndexStatus::Current) status = pending;
  if (status != IndexStatus::Current) {
    if (silent) {
      // The header gets a new stamp before the rebuild, since the old one may be what carries the
      // rebuild bit.
      data_.header().changeStamp = clock_.next(bios_.timerTicks());
    } else if (!askToRebuild(status)) {
      closeAccountFiles();
      return Load::Failed;
    }
    if (!rebuildIndex()) {
      closeAccountFiles();
      return Load::Failed;
    }
  }
  IndexStatus loaded = IndexStatus::Current;
  // False means the load has failed and the files are already closed. A speedup file that can be
  // read but does not fit the data comes back as true with its reason in loaded, which leads to
  // another attempt.
  if (!(status != IndexStatus::Current ? keepRebuiltIndex() : readSpeedupFile(loaded))) return Load::Failed;
  if (loaded == IndexStatus::Current) loaded = preloadCache();
  if (loaded != IndexStatus::Current) {
    pending = loaded;
    unload();
    return Load::Stale;
  }
  if (data_.removableMode()) data_.closeFile();
  // Runs only once the load can no longer turn stale, so a repeated load does not check, and
  // report on, the same list twice.
  list_.checkLoaded();
  cache_.resetUse();
  // Set last: unload records the figures only while this is true, so a failed load does not
  // overwrite those of the account closed before.
  open_ = true;
  return Load::Loaded;
}

bool OpenAccount::readSpeedupFile(IndexStatus& status) {
  if (!speedupFile_.isOpen() && !files_.checkedOpen(data_.companionPath("ix"), speedupFile_, true)) {
    closeAccountFiles();
    reportProblem(problems(), kUnableToLoad);
    return false;
  }
  std::uint32_t size = 0;
  if (!files_.checkedSeek(speedupFile_, 0, SeekOrigin::End, true, &size) || size < kIndexHeaderSize ||
      !files_.checkedSeek(speedupFile_, 0, SeekOrigin::Start, true)) {
    closeAccountFiles();
    reportProblem(problems(), kUnableToLoad);
    return false;
  }
  // The header takes the place of entry 0: a file with room for 4 entries holds 3.
  const std::size_t entries = size / kIndexEntrySize - 1;
  // The file never holds more entries than the data file has records: a
  // longer one is not this account's, and is rebuilt rather than sized for.
  if (entries > data_.recordCount()) {
    status = IndexStatus::RecordNotIndexed;
    return true;
  }
  // Comes before the image is read because it resets the index to the capacity that index_.load
  // then fills.
  if (!sizeMemory(entries, false)) return false;
  std::vector<std::uint8_t> image((entries + 1) * kIndexEntrySize);
  if (!files_.checkedReadLarge(speedupFile_, image, true)) {
    closeAccountFiles();
    reportProblem(problems(), kUnableToLoad);
    return false;
  }
  (void)files_.checkedClose(speedupFile_);
  speedupStamp_ = speedupFileStamp(image);
  status = index_.load(image, data_.recordCount());
  // A bad index returns before the list is loaded, as the caller is about to unload everything and
  // start again.
  return status != IndexStatus::Current || loadList();
}

bool OpenAccount::keepRebuiltIndex() { return sizeMemory(index_.entryCount(), true) && loadList(); }

bool OpenAccount::loadList() {
  if (!list_.load(files_, static_cast<std::size_t>(budget_.listBytes))) {
    closeAccountFiles();
    return false;
  }
  // Must follow the load: the rule is handed to the loaded list, and MemorizedListStore ignores it
  // while there is none. Closing the account drops the list and its rule, which refers to this
  // object.
  list_.limitGrowth([this](std::size_t usedSize) { return roomForList(usedSize); });
  return true;
}

bool OpenAccount::sizeMemory(std::size_t fileEntries, bool keepIndex) {
  // The list is open but not yet loaded here, so usedSize() gives the size found in its file. The
  // resulting listBytes is the capacity loadList asks for.
  budget_ = computeMemoryBudget(largestBlock(options_.freeMemoryKb), static_cast<std::int64_t>(fileEntries),
                                static_cast<std::int64_t>(list_.usedSize()));
  if (budget_.shortage == BudgetShortage::MemorizedList)
    problems().tell({kProblemTitle, {std::string(kNotEnoughMemory), "load Memorized list."}});
  if (budget_.shortage != BudgetShortage::None) {
    closeAccountFiles();
    problems().tell({kProblemTitle, {std::string(kNotEnoughMemory), "load this account."}});
    return false;
  }
  if (keepIndex)
    index_.setCapacity(budget_.indexCapacity());
  else
    index_.reset(budget_.indexCapacity());
  cache_.reset(budget_.cacheSlots(), options_.visibleRegisterRows);
  return true;
}

bool OpenAccount::roomForTransaction(std::uint32_t records) const {
  // The sum is made in 64 bits so that a large record count cannot wrap past the limit. A
  // transaction with 5 records adds 5 to the rebuild's count but only one index entry.
  return std::uint64_t{data_.recordCount()} + records <= rebuildRecordLimit(options_.freeMemoryKb) &&
         reopensWith(index_.entryCount() + 1, list_.usedSize());
}

bool OpenAccount::roomForList(std::size_t usedSize) const { return reopensWith(index_.entryCount(), usedSize); }

bool OpenAccount::reopensWith(std::size_t entries, std::size_t listUsed) const {
  // A speedup file is never shortened: the next open sizes for all it holds.
  const std::size_t sized = std::max(entries, index_.savedEntryCount());
  return budgetFits(largestBlock(options_.freeMemoryKb), static_cast<std::int64_t>(sized),
                    static_cast<std::int64_t>(listUsed));
}

void OpenAccount::closeAccountFiles() {
  unload();
  data_.release();
}

void OpenAccount::unload() {
  // Taken before the resets below empty the index and cache, and only while open, so a second
  // close, such as the destructor's, keeps the figures of the first.
  if (open_) lastFigures_ = liveFigures();
  data_.closeFile();
  if (speedupFile_.isOpen()) (void)files_.checkedClose(speedupFile_);
  list_.close(files_);
  index_.reset(0);
  cache_.reset(0, 0);
  open_ = false;
}

bool OpenAccount::writeSpeedupFile(ChangeStamp stamp, bool entriesToo) {
  const std::string path = data_.companionPath("ix");
  const bool exists = files_.fileExists(path);
  CheckedFile file;
  if (!(exists ? files_.checkedOpen(path, file, true) : files_.checkedCreate(path, file, true))) return false;
  return fillSpeedupFile(file, stamp, entriesToo || !exists);
}

bool OpenAccount::createSpeedupFile(ChangeStamp stamp) {
  CheckedFile file;
  return files_.checkedCreate(data_.companionPath("ix"), file, true) && fillSpeedupFile(file, stamp, true);
}

bool OpenAccount::fillSpeedupFile(CheckedFile& file, ChangeStamp stamp, bool entriesToo) {
  // The entries go first and the stamp last: a cut in between leaves a
  // file whose stamp no longer matches, which the next open rebuilds.
  bool written = true;
  if (entriesToo)
    written = files_.checkedSeek(file, static_cast<std::int32_t>(kIndexHeaderSize), SeekOrigin::Start, true) &&
              writeIndexEntries(file);
  written = written && files_.checkedSeek(file, 0, SeekOrigin::Start, true) &&
            files_.checkedWrite(file, speedupFileHeader(stamp), true);
  // The close is tried even after a failed write, so the file is not left open, and a failed close
  // counts as a failed write.
  if (!files_.checkedClose(file)) written = false;
  if (!written) return false;
  // Reached only when everything was written. After a failure the old stamp and the changed mark
  // remain, so a later saveIndexNow tries again.
  speedupStamp_ = stamp;
  index_.setFileEntryCount(index_.savedEntryCount());
  index_.clearChanged();
  data_.requireNewStamp();
  return true;
}

bool OpenAccount::writeIndexEntries(CheckedFile& file) {
  constexpr std::size_t kEntriesPerWrite = 64000 / kIndexEntrySize;
  std::vector<std::uint8_t> piece(kEntriesPerWrite * kIndexEntrySize);
  // Encoding needs a way from a cache slot to its record, because slot numbers mean nothing once
  // the cache is gone.
  const auto recordOfSlot = [this](std::uint16_t slot) { return cache_.recordOfSlot(slot); };
  const std::size_t entries = index_.savedEntryCount();
  // Counts from 1 because position 0 belongs to the header, which fillSpeedupFile writes
  // afterwards.
  for (std::size_t first = 1; first <= entries; first += kEntriesPerWrite) {
    const std::span<std::uint8_t> bytes =
        std::span(piece).first(std::min(kEntriesPerWrite, entries - first + 1) * kIndexEntrySize);
    index_.encodeSavedEntries(first, bytes, recordOfSlot);
    if (!files_.checkedWrite(file, bytes, true)) return false;
  }
  return true;
}

bool OpenAccount::saveAndCloseAccount() {
  if (!open_) return true;
  // When memory and disk agree nothing is written, so looking at an account without changing it
  // leaves its stamp alone.
  const bool current =
      !index_.changed() && speedupStamp_ == data_.header().changeStamp && !list_.changed() && !data_.writesPending();
  if (current) {
    closeAccountFiles();
    return true;
  }
  // Read before the header write, because a new stamp runs the constructor's hook on the index,
  // and this flag is to tell only of changes made earlier.
  const bool indexChanged = index_.changed();
  // The header goes first because the speedup file must carry its new stamp. If it fails, the
  // index is skipped, but the list is still saved, as it does not depend on the stamp.
  const bool headerWritten = data_.verifyDataDisk() && data_.writeHeaderAndClose();
  const bool listWritten = list_.save(files_, data_.companionPath("ml"));
  const bool indexWritten = headerWritten && writeSpeedupFile(data_.header().changeStamp, indexChanged);
  closeAccountFiles();
  if (headerWritten && listWritten && indexWritten) return true;
  problems().tell({kProblemTitle, kNotUpdated});
  return false;
}

bool OpenAccount::saveIndexNow() {
  // A closed account counts as success. If only the stamp is out of date, the call below rewrites
  // the header and leaves the entries on disk as they are.
  if (!open_ || (!index_.changed() && speedupStamp_ == data_.header().changeStamp)) return true;
  return writeSpeedupFile(data_.header().changeStamp, index_.changed());
}

MemoryFigures OpenAccount::liveFigures() const {
  return MemoryFigures{index_.capacity(),
                       index_.entryCount(),
                       cache_.slotCount(),
                       cache_.slotsUsed(),
                       budget_.listBytes,
                       static_cast<std::int64_t>(list_.usedSize()),
                       largestBlock(options_.freeMemoryKb) - 1000};
}

}  // namespace kestril
