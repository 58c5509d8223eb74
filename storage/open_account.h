#pragma once
// The open account: its data file, speedup index and record cache (and,
// through ListStore, its memorized list) from opening to closing, and the
// record operations the change protocol (transaction_changes.h) builds on.
// Transactions are recorded, changed and deleted through that protocol,
// which does the steps of a change in their order.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/profile.h"
#include "storage/account_data_file.h"
#include "storage/address_block.h"
#include "storage/list_store.h"
#include "storage/memory_budget.h"
#include "storage/record_cache.h"
#include "storage/speedup_index.h"
#include "storage/split_detail.h"
#include "storage/transaction_record.h"

namespace kestril {

class Bios;
class ChangeClock;

struct AccountOptions {
  int freeMemoryKb = kDefaultFreeMemoryKb;  // the machine's free-memory figure
  bool removableDataDisk = false;           // isRemovableDataDrive for the data directory
  std::size_t visibleRegisterRows = 9;
  bool forceRebuild = false;  // rebuild the speedup file (after asking, "[1]")
};

// The figures of the status box.
struct MemoryFigures {
  std::size_t indexCapacity = 0, entryCount = 0, slots = 0, slotsUsed = 0;
  std::int64_t listBytes = 0, listUsed = 0, largestLessReserve = 0;
};

inline constexpr std::string_view kUnableToLoad = "Unable to load account";

// Internal error of a split chain that ends before its line count (a warning).
inline constexpr int kSplitChainShort = -400;

class OpenAccount {
 public:
  OpenAccount(CheckedFileAccess& files, Bios& bios, ChangeClock& clock, ListStore& list);
  ~OpenAccount();  // closeAccountFiles
  OpenAccount(const OpenAccount&) = delete;
  OpenAccount& operator=(const OpenAccount&) = delete;

  // Opens the account at `basePath` (directory and base name): the data
  // file, the memorized list and the speedup file, rebuilding the index
  // when it is missing or stale (after asking, unless the data file asks
  // for it), sizing memory and preloading the cache. False after telling
  // the user why.
  [[nodiscard]] bool openAccount(std::string_view basePath, const AccountOptions& options);
  // Writes the header with a new stamp, the memorized list and the index,
  // then closes everything. False after "Kestril couldn't properly update
  // your data disk."; the account is closed either way.
  [[nodiscard]] bool saveAndCloseAccount();
  // Closes the files and frees the memory without writing anything; the
  // account is no longer held.
  void closeAccountFiles();
  // Writes the speedup file when the index changed or its stamp is stale;
  // the account stays open.
  [[nodiscard]] bool saveIndexNow();
  [[nodiscard]] bool isOpen() const { return open_; }

  SpeedupIndex& index() { return index_; }
  RecordCache& cache() { return cache_; }
  AccountDataFile& dataFile() { return data_; }
  // The open account's figures; once it is closed, those it had then (all
  // 0 before any account was open).
  [[nodiscard]] MemoryFigures memoryFigures() const { return open_ ? liveFigures() : lastFigures_; }

  // The slot of the transaction at an index position (RecordCache::transactionAt).
  [[nodiscard]] int transactionAt(std::size_t position) { return cache_.transactionAt(position); }
  // The transaction at a position, decoded; nothing when it cannot be read.
  [[nodiscard]] std::optional<TransactionRecord> readTransaction(std::size_t position);
  // Stores `record` as a new transaction at `position`, just opened with
  // openGap and holding its amount, date and flags; it gets a record number
  // of its own. On failure the entry is removed again and nothing is
  // allocated.
  [[nodiscard]] bool recordNewTransaction(std::size_t position, const TransactionRecord& record);
  // RecordCache::writeTransaction.
  [[nodiscard]] bool writeTransaction(std::size_t slot, std::size_t position, const TransactionRecord& record) {
    return cache_.writeTransaction(slot, position, record);
  }
  // Deletes the transaction at `position` with its split chain and address
  // block; the amount by which the balance changed, nothing on failure
  // (then nothing was deleted). A record its links name that is not what
  // the link says is damage: it is reported and kept.
  [[nodiscard]] std::optional<WideAmount> deleteTransaction(std::size_t position);
  // True when the account can take one more transaction that adds
  // `records` records to the data file (its own, its split chain's and its
  // address block's) and still be opened on this machine after losing its
  // speedup file: a rebuild must hold every record of the data file, and
  // the memory budget an index of every transaction beside the memorized
  // list as it is. Freed records that might be reused are not counted on.
  [[nodiscard]] bool roomForTransaction(std::uint32_t records) const;
  // True when the memorized list may grow to `usedSize` bytes: the next
  // open on this machine can still load it beside the index. The open
  // account limits the list it loads to this.
  [[nodiscard]] bool roomForList(std::size_t usedSize) const;
  // Ends a completed change: the header commit policy.
  [[nodiscard]] bool commitChange() { return data_.commitHeader(); }

  [[nodiscard]] bool readAddressBlock(RecordNumber first, AddressBlock& block);
  // Writes the block at `first`, or at a new pair when `first` is 0; its
  // first record number, 0 on failure.
  [[nodiscard]] RecordNumber writeAddressBlock(RecordNumber first, const AddressBlock& block);
  // Frees the block at `first`; a pair that is no address block is the
  // warning 502 and stays as it is.
  [[nodiscard]] bool releaseAddressBlock(RecordNumber first);

  // Writes a new chain for `lines`, filled from the last line backwards;
  // the chain's first record (0 for no lines), nothing on failure.
  [[nodiscard]] std::optional<RecordNumber> writeSplitLines(std::span<const SplitLine> lines);
  // The `count` lines of the chain from `first`; a chain that ends early,
  // links back into itself or is to hold more than kMostSplitLines lines
  // is the warning 400 and nothing.
  [[nodiscard]] std::optional<std::vector<SplitLine>> readSplitLines(RecordNumber first, std::size_t count);
  // The records of that chain, each with its record number, for `count` lines.
  [[nodiscard]] std::optional<std::vector<SplitDetailRecord>> readSplitRecords(RecordNumber first, std::size_t count);
  // Frees the records of a chain (those splitChainRecords gives).
  [[nodiscard]] bool releaseSplitChain(RecordNumber first, std::size_t count);

  // RecordCache::borrowCacheTail and returnCacheTail.
  [[nodiscard]] std::span<std::uint8_t> borrowCacheTail(std::size_t slots) { return cache_.borrowCacheTail(slots); }
  void returnCacheTail() { cache_.returnCacheTail(); }

 private:
  enum class Load : std::uint8_t { Loaded, Failed, Stale };
  // closeAccountFiles, but the account stays held for the next load.
  void unload();
  [[nodiscard]] Load loadOnce(std::string_view basePath, IndexStatus& pending);
  [[nodiscard]] bool openListFile();
  [[nodiscard]] IndexStatus speedupStatus(bool& silent);
  [[nodiscard]] bool askToRebuild(IndexStatus status);
  [[nodiscard]] bool rebuildIndex();
  [[nodiscard]] bool readSpeedupFile(IndexStatus& status);
  // After a rebuild the index just written is still in memory: it moves
  // into the block the memory budget sizes instead of being read back.
  [[nodiscard]] bool keepRebuiltIndex();
  [[nodiscard]] bool loadList();
  // True when the next open on this machine finds the memory for an index
  // of `entries` entries, or of those the speedup file keeps when more,
  // beside a memorized list of `listUsed` bytes.
  [[nodiscard]] bool reopensWith(std::size_t entries, std::size_t listUsed) const;
  // Sizes memory for an index of `fileEntries`; the index block is made
  // anew, or grown around the entries it holds when `keepIndex`.
  [[nodiscard]] bool sizeMemory(std::size_t fileEntries, bool keepIndex);
  // The records the preload reads into the first slots: the first `front`
  // and the last `back` of the file's `records`.
  struct Preloaded {
    std::uint32_t records = 0;
    std::size_t front = 0, back = 0;
    [[nodiscard]] std::size_t count() const { return front + back; }
    [[nodiscard]] RecordNumber numberIn(std::size_t slot) const;
    [[nodiscard]] bool holds(RecordNumber number) const;
  };
  [[nodiscard]] IndexStatus preloadCache();
  [[nodiscard]] IndexStatus matchPreloaded(const Preloaded& preloaded);
  // Writes the stamp, and the entries too when `entriesToo` or when there
  // was no speedup file, into the file as it stands.
  [[nodiscard]] bool writeSpeedupFile(ChangeStamp stamp, bool entriesToo);
  // Writes the whole speedup file anew, as a rebuild does once the old one
  // is gone.
  [[nodiscard]] bool createSpeedupFile(ChangeStamp stamp);
  // Writes into the open `file` and closes it; on success the index counts
  // as saved with `stamp`.
  [[nodiscard]] bool fillSpeedupFile(CheckedFile& file, ChangeStamp stamp, bool entriesToo);
  // Writes the entries a save writes, in pieces of at most 64,000 bytes.
  [[nodiscard]] bool writeIndexEntries(CheckedFile& file);
  // The records of the chain from `first` for `count` lines, up to the
  // first link that is not a further split detail record (reported).
  [[nodiscard]] std::vector<RecordNumber> splitChainRecords(RecordNumber first, std::size_t count);
  [[nodiscard]] MemoryFigures liveFigures() const;
  ProblemReport& problems() { return files_.problems(); }

  CheckedFileAccess& files_;
  Bios& bios_;
  ChangeClock& clock_;
  ListStore& list_;
  AccountOptions options_;
  AccountDataFile data_;
  SpeedupIndex index_;
  RecordCache cache_;
  MemoryBudget budget_;
  CheckedFile speedupFile_;
  ChangeStamp speedupStamp_ = 0;  // the stamp the speedup file on disk carries
  bool open_ = false;
  MemoryFigures lastFigures_;  // of the account closed last
};

}  // namespace kestril
