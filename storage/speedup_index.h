#pragma once
// The speedup index: one IndexEntry per live transaction, in date order,
// kept in memory while the account is open and saved in the ".KIX" file.
// Positions run from 1 to entryCount(); position 0 stands for the file's
// 9-byte header. Everything the register scrolls through (dates, amounts,
// flags, balances) is answered from here without reading the data file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "common/wide_amount.h"
#include "storage/account_header.h"
#include "storage/index_entry.h"

namespace kestril {

// Why a speedup file cannot be used as it is; any value but Current leads
// to a rebuild. The numbers are shown to the user.
enum class IndexStatus : std::uint8_t {
  Current = 0,
  RebuildRequested = 1,  // the user asked for a rebuild (Ctrl+Z in the account chooser)
  FillerBeforeLive = 2,  // a live entry after a filler entry
  DatesOutOfOrder = 3,   // a live entry dated before the one before it
  ImpossibleFlags = 4,   // cleared status 3 or kind 0x0C
  RecordNotIndexed = 5,  // a preloaded transaction has no entry, or entries name no record or one twice
  EntryDisagrees = 6,    // a preloaded record differs from its entry or is no transaction
  StampDiffers = 7,      // the file was saved against another data-file stamp
  CannotOpen = 8,
  CannotReadHeader = 9,
};

inline constexpr std::size_t kIndexHeaderSize = 9;

class SpeedupIndex {
 public:
  // Makes an empty index of `capacity` positions (position 0 included).
  void reset(std::size_t capacity);

  // Takes the entries of a speedup file image (its header first) and
  // checks them; trailing filler entries are not counted as live. Each
  // live entry must name its own record among the data file's
  // `recordCount`: entries naming one twice are more than the file's
  // transactions, and would count an amount twice in every balance.
  // REQUIRES: capacity() > the image's entry count.
  [[nodiscard]] IndexStatus load(std::span<const std::uint8_t> fileImage, std::uint32_t recordCount);
  // The entries a save writes: max(count, the file's entry count).
  [[nodiscard]] std::size_t savedEntryCount() const { return std::max(count_, fileEntryCount_); }
  // Saved entries first, first + 1, ... as the file holds them, as many as
  // `out` has room for: live ones with their record numbers (`recordOfSlot`
  // turns a cache slot back into one) and without the bookkeeping bits, the
  // others marked as filler. REQUIRES: they lie within savedEntryCount().
  void encodeSavedEntries(std::size_t first, std::span<std::uint8_t> out,
                          const std::function<std::uint16_t(std::uint16_t)>& recordOfSlot) const;
  void setFileEntryCount(std::size_t count) { fileEntryCount_ = count; }
  [[nodiscard]] std::size_t fileEntryCount() const { return fileEntryCount_; }

  [[nodiscard]] std::size_t capacity() const { return entries_.size(); }
  [[nodiscard]] std::size_t entryCount() const { return count_; }
  // REQUIRES: 1 <= position <= capacity() - 1.
  [[nodiscard]] IndexEntry& entryAt(std::size_t position) { return entries_[position]; }
  [[nodiscard]] const IndexEntry& entryAt(std::size_t position) const { return entries_[position]; }
  // 0 when the index is empty.
  [[nodiscard]] PackedDate firstDate() const { return count_ ? entries_[1].entryDate : 0; }
  [[nodiscard]] PackedDate lastDate() const { return count_ ? entries_[count_].entryDate : 0; }

  // Puts `entry` at `position` (an entry in use or the one openGap made).
  // The amount of an entry changes only here or through the edits below,
  // which keep the running-balance memo true; the account balance is the
  // caller's to adjust. REQUIRES: 1 <= position <= entryCount().
  void setEntry(std::size_t position, const IndexEntry& entry);

  // The sum of all entry amounts, kept by the callers through
  // addToBalance as they record and delete.
  [[nodiscard]] WideAmount accountBalance() const { return balance_; }
  // Sums all entries afresh (after a load) and forgets the memo.
  void recomputeBalance();
  void addToBalance(WideAmount amount);
  // The balance after the transaction at `position` (0 gives 0), clamped
  // to the 32-bit range. Neighbouring positions cost one step from the
  // memo of the last answer; others start from the cheapest of the memo,
  // the front and the back. Edits before the memo's position move it with
  // them and adjust its balance, so that after a change the rows around
  // it are found again from the memo. REQUIRES: position <= entryCount().
  [[nodiscard]] Amount balanceThrough(std::size_t position);

  // The check-number value of the transaction at a position.
  using CheckValueAt = std::function<std::uint32_t(std::size_t)>;
  // Where a transaction dated `date` with check number `checkNumber`
  // belongs: after every other of its day when it has no number, else
  // before the first check of its day with a higher number. `current` (0
  // for a new transaction) is kept when it is already an acceptable place.
  // A rebuild gives the order that placing each record this way in file
  // order gives.
  [[nodiscard]] std::size_t insertPosition(PackedDate date, std::string_view checkNumber, std::size_t current,
                                           const CheckValueAt& checkValueAt) const;

  // For a rebuild: hands over the index's block, emptied but with its
  // memory, to be filled and given back with takeRebuiltEntries. The index
  // is empty until then.
  [[nodiscard]] std::vector<IndexEntry> releaseBlock();
  // Takes `block` as its entries, positions 1 .. size - 1 live as the
  // caller gathered and ordered them (each written once, with no block
  // filled beforehand). REQUIRES: an empty index, a block of at least
  // position 0.
  void takeRebuiltEntries(std::vector<IndexEntry> block);
  // Gives the index `capacity` positions, keeping its entries (a rebuilt
  // index moving into the block the memory budget sized).
  // REQUIRES: capacity > entryCount().
  void setCapacity(std::size_t capacity) { entries_.resize(capacity); }

  // Makes room at `position` (1 .. count + 1); false when the index is full.
  [[nodiscard]] bool openGap(std::size_t position);
  // Moves the entry at `from` so that it ends before the entry now at `to`
  // (1 .. count + 1); returns its new position.
  std::size_t moveEntry(std::size_t from, std::size_t to);
  // Removes the entry; the freed last position becomes filler.
  void removeEntry(std::size_t position);

  // The position of the live entry dated `date` whose entryRecord is
  // `number` and whose in-cache bit is `inCache`; 0 when there is none.
  [[nodiscard]] std::size_t findEntry(PackedDate date, std::uint16_t number, bool inCache) const;

  [[nodiscard]] bool changed() const { return changed_; }
  void markChanged(std::size_t position);
  void clearChanged();
  // The data file got a new stamp: the file must be written again.
  void markStampStale() { changed_ = true; }
  // The lowest position changed since the last save.
  [[nodiscard]] std::size_t lowestChanged() const { return lowestChanged_; }

 private:
  // First position in 1 .. count + 1 whose date is not below (or above) `date`.
  [[nodiscard]] std::size_t lowerBound(PackedDate date) const;
  [[nodiscard]] std::size_t upperBound(PackedDate date) const;
  // Keep the memo the sum of the entries through its position when the
  // entry at `position` is about to leave, and after one arrived there.
  void memoBeforeLeaving(std::size_t position);
  void memoAfterArriving(std::size_t position);

  std::vector<IndexEntry> entries_;
  std::size_t count_ = 0;
  std::size_t fileEntryCount_ = 0;
  bool changed_ = false;
  std::size_t lowestChanged_ = 0;
  WideAmount balance_;
  std::size_t memoPosition_ = 0;  // 0: no memo
  WideAmount memoBalance_;        // the sum of the amounts of entries 1 .. memoPosition_
};

// The stamp a speedup file image was saved against.
[[nodiscard]] ChangeStamp speedupFileStamp(std::span<const std::uint8_t> header);
// The file's header: the stamp, then five zero bytes.
[[nodiscard]] std::array<std::uint8_t, kIndexHeaderSize> speedupFileHeader(ChangeStamp stamp);

}  // namespace kestril
