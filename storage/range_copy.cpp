// The range copy of account_copy.h: the chosen transactions, renumbered,
// gathered in memory lent by the record cache and written out in batches.
#include <algorithm>
#include <vector>

#include "storage/account_copy.h"
#include "storage/account_files.h"
#include "storage/address_block.h"
#include "storage/checked_file.h"
#include "storage/create_account.h"
#include "storage/open_account.h"
#include "storage/working_box.h"

namespace kestril {

namespace {

constexpr std::size_t kMostBufferSlots = 500;
// Items of the buffer: a tag byte, then an index entry or a record.
constexpr std::uint8_t kEntryTag = 'A';
constexpr std::uint8_t kRecordTag = 'B';
// A copied record keeps its cleared status and kind; the marks of the last
// reconciliation and the split bit (set again for a copied chain) go.
constexpr TransactionFlags kCopiedFlagBits = 0x0F;

bool taken(const IndexEntry& entry, const CopyRange& range) {
  const bool priorUncleared = range.alsoPriorUncleared && entry.entryDate < range.from &&
                              cleared_status_of(entry.recordFlags()) != ClearedStatus::Reconciled;
  return priorUncleared || (entry.entryDate >= range.from && entry.entryDate <= range.to);
}

class RangeCopier {
 public:
  RangeCopier(AccountCopy& copy, const std::string& targetBase, RecordNumber first)
      : copy_(copy),
        files_(copy.files),
        indexPath_(targetBase + ".KIX"),
        dataPath_(targetBase + ".KCH"),
        next_(first),
        entryPosition_(first),
        recordPosition_(first) {}

  void lend(std::span<std::uint8_t> memory) { buffer_ = memory; }
  [[nodiscard]] RecordNumber nextRecord() const { return next_; }

  // Appends the transaction at `position` with its address block and
  // split records.
  [[nodiscard]] bool copyTransaction(std::size_t position) {
    const IndexEntry entry = copy_.account.index().entryAt(position);
    std::optional<TransactionRecord> record = copy_.account.readTransaction(position);
    if (!record) return false;
    auto flags = static_cast<TransactionFlags>(entry.recordFlags() & kCopiedFlagBits);
    if (!copyAddress(*record) || !copySplits(*record, flags)) return false;
    if (!append(kEntryTag,
                encodeIndexEntry({static_cast<std::uint16_t>(next_), entry.entryAmount, entry.entryDate, flags})))
      return false;
    record->flags = flags;
    record->recordNumber = next_++;
    record->nextFree = 0;
    return append(kRecordTag, encodeTransaction(*record));
  }

  // Writes what the buffer holds to the target's two files.
  [[nodiscard]] bool flush() {
    std::vector<std::uint8_t> entries, records;
    for (std::size_t at = 0; at < used_;) {
      const bool entry = buffer_[at] == kEntryTag;
      const std::size_t size = entry ? kIndexEntrySize : kRecordSize;
      std::vector<std::uint8_t>& into = entry ? entries : records;
      into.insert(into.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(at + 1),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(at + 1 + size));
      at += 1 + size;
    }
    used_ = 0;
    const bool written = ensureCopyDisk(files_, copy_.disks, CopyDisk::Target) &&
                         writeAt(indexPath_, entryPosition_ * kIndexEntrySize, entries) &&
                         writeAt(dataPath_, recordPosition_ * kRecordSize, records) &&
                         ensureCopyDisk(files_, copy_.disks, CopyDisk::Source);
    entryPosition_ += static_cast<std::uint32_t>(entries.size() / kIndexEntrySize);
    recordPosition_ += static_cast<std::uint32_t>(records.size() / kRecordSize);
    return written;
  }

 private:
  [[nodiscard]] bool append(std::uint8_t tag, std::span<const std::uint8_t> item) {
    if (used_ + item.size() + 1 + 2 >= buffer_.size() && !flush()) return false;
    buffer_[used_] = tag;
    std::copy(item.begin(), item.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(used_ + 1));
    used_ += item.size() + 1;
    return true;
  }

  [[nodiscard]] bool copyAddress(TransactionRecord& record) {
    if (record.addressRecord == 0) return true;
    AddressBlock block;
    if (!copy_.account.readAddressBlock(record.addressRecord, block)) {
      record.addressRecord = 0;
      return true;
    }
    const AddressBlockBytes bytes = encodeAddressBlock(block, next_);
    record.addressRecord = next_;
    next_ += kAddressBlockRecords;
    return append(kRecordTag, std::span(bytes).first(kRecordSize)) &&
           append(kRecordTag, std::span(bytes).subspan(kRecordSize));
  }

  [[nodiscard]] bool copySplits(TransactionRecord& record, TransactionFlags& flags) {
    if (record.firstSplitRecord == 0 || record.splitCount == 0) return true;
    const std::optional<std::vector<SplitLine>> lines =
        copy_.account.readSplitLines(record.firstSplitRecord, record.splitCount);
    if (!lines) {
      record.firstSplitRecord = 0;
      record.splitCount = 0;
      return true;
    }
    record.firstSplitRecord = next_;
    for (std::size_t line = 0; line < lines->size(); line += kSplitLinesPerRecord) {
      SplitDetailRecord detail{.first = (*lines)[line], .recordNumber = next_++};
      if (line + 1 < lines->size()) detail.second = (*lines)[line + 1];
      detail.nextRecord = line + kSplitLinesPerRecord < lines->size() ? next_ : 0;
      if (!append(kRecordTag, encodeSplitDetail(detail))) return false;
    }
    flags |= kSplitFlag;
    return true;
  }

  [[nodiscard]] bool writeAt(const std::string& path, std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return true;
    CheckedFile file;
    bool written = files_.checkedOpen(path, file, true) &&
                   files_.checkedSeek(file, static_cast<std::int32_t>(offset), SeekOrigin::Start, true) &&
                   files_.checkedWriteLarge(file, bytes, true);
    if (file.isOpen() && !files_.checkedClose(file)) written = false;
    return written;
  }

  AccountCopy& copy_;
  CheckedFileAccess& files_;
  std::string indexPath_, dataPath_;
  std::span<std::uint8_t> buffer_;
  std::size_t used_ = 0;
  RecordNumber next_;             // the number the next copied record gets
  std::uint32_t entryPosition_;   // where the next flushed entry goes in the speedup file
  std::uint32_t recordPosition_;  // where the next flushed record goes in the data file
};

// Lends the copy buffer for as long as it lives.
struct LentCacheTail {
  OpenAccount& account;
  std::span<std::uint8_t> memory;
  explicit LentCacheTail(OpenAccount& a) : account(a), memory(a.borrowCacheTail(slotsToLend(a.cache().slotCount()))) {}
  // Half the cache, at most 500 slots, and never so many that the cache
  // falls below its fewest.
  static std::size_t slotsToLend(std::size_t slots) {
    return std::min({slots / 2, kMostBufferSlots, slots > kFewestSlots ? slots - kFewestSlots : 0});
  }
  ~LentCacheTail() { account.returnCacheTail(); }
  LentCacheTail(const LentCacheTail&) = delete;
  LentCacheTail& operator=(const LentCacheTail&) = delete;
};

// How often the working box tells how far the copy is.
constexpr std::size_t kProgressStep = 50;

std::optional<RangeCopyResult> copyTakenTransactions(AccountCopy& copy, const CopyRange& range,
                                                     const CopyOpening& opening, const std::string& targetBase,
                                                     WorkingBox& box) {
  RangeCopier copier(copy, targetBase, opening.carried != 0 ? 2 : 1);
  const LentCacheTail tail(copy.account);
  copier.lend(tail.memory);
  RangeCopyResult result;
  const SpeedupIndex& index = copy.account.index();
  for (std::size_t position = 1; position <= index.entryCount(); ++position) {
    if (position % kProgressStep == 1)
      box.show("   Transaction " + std::to_string(position) + " of " + std::to_string(index.entryCount()) + ".");
    const IndexEntry& entry = index.entryAt(position);
    if (!taken(entry, range)) continue;
    if (copy.files.problems().stopRequested() || !copier.copyTransaction(position)) return std::nullopt;
    if (result.firstCheckToPrint == 0 && transaction_kind_of(entry.recordFlags()) == TransactionKind::CheckToPrint)
      result.firstCheckToPrint = entry.entryDate;
  }
  if (!copier.flush()) return std::nullopt;
  result.records = copier.nextRecord();
  return result;
}

}  // namespace

std::optional<RangeCopyResult> copyAccountRange(AccountCopy& copy, const CopyRange& range, const CopyOpening& opening,
                                                const std::string& targetBase) {
  CheckedFileAccess& files = copy.files;
  WorkingBox box(files.problems(), "Copying account...");
  const NewAccount account{.basePath = targetBase,
                           .openingBalance = opening.carried,
                           .date = opening.date,
                           .mayReplace = true,
                           .listCopy = copy.list};
  std::optional<RangeCopyResult> result;
  if (ensureCopyDisk(files, copy.disks, CopyDisk::Target) &&
      createAccountFiles(files, copy.bios, copy.clock, account) &&
      ensureCopyDisk(files, copy.disks, CopyDisk::Source)) {
    result = copyTakenTransactions(copy, range, opening, targetBase, box);
    // A copy that stopped part way is no account: its files go, as far as
    // the disk lets them.
    if (!result && ensureCopyDisk(files, copy.disks, CopyDisk::Target) && files.criticalState().code == 0)
      removeAccountFilesQuietly(files, targetBase);
  }
  return result;
}

}  // namespace kestril
