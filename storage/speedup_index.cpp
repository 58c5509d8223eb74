/*
 * Keeps the account's entries sorted by date in one block, finds places and running balances in
 * it, and converts it from and to the file's form. Live entries fill positions 1 to count_, so an
 * entry has the same position in memory and in the file. The block is filled by load or
 * takeRebuiltEntries; afterwards insertPosition picks a place and openGap with setEntry, moveEntry
 * or removeEntry carry out the edit. These edits keep the balance memo in step, but the account
 * balance changes only through addToBalance, recomputeBalance or reset.
 */
#include "storage/speedup_index.h"

#include <algorithm>
#include <utility>

#include "storage/record_bytes.h"
#include "storage/transaction_record.h"

namespace kestril {

namespace {

// Below this many entries a search is a plain scan.
constexpr std::size_t kScanLimit = 10;

constexpr std::uint8_t kImpossibleStatus = 0x03;
constexpr std::uint8_t kImpossibleKind = 0x0C;

// Subtracts the smaller from the larger, since an unsigned 3 - 5 would wrap to a huge number.
std::size_t distance(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

}  // namespace

ChangeStamp speedupFileStamp(std::span<const std::uint8_t> header) { return getU32(header, 0); }

std::array<std::uint8_t, kIndexHeaderSize> speedupFileHeader(ChangeStamp stamp) {
  std::array<std::uint8_t, kIndexHeaderSize> header{};
  putU32(header, 0, stamp);
  return header;
}

void SpeedupIndex::reset(std::size_t capacity) {
  // The block keeps its memory for the next account or rebuild: fresh
  // memory costs more to touch the first time than to clear.
  entries_.assign(capacity, IndexEntry{});
  count_ = 0;
  fileEntryCount_ = 0;
  changed_ = false;
  lowestChanged_ = 0;
  balance_ = WideAmount{};
  memoPosition_ = 0;
}

// Stops at the first bad entry. The entries accepted so far then stay counted, but fileEntryCount_
// and the balance are set only when the whole image passes.
IndexStatus SpeedupIndex::load(std::span<const std::uint8_t> fileImage, std::uint32_t recordCount) {
  // The header takes the place of entry 0, hence the minus one.
  const std::size_t entries = fileImage.size() / kIndexEntrySize - 1;
  std::vector<std::uint8_t> named(std::size_t{recordCount} + 1);  // by record number: an entry names it
  bool sawFiller = false;
  count_ = 0;
  for (std::size_t i = 1; i <= entries; ++i) {
    const IndexEntry entry = decodeIndexEntry(fileImage.subspan(i * kIndexEntrySize, kIndexEntrySize));
    entries_[i] = entry;
    if (entry.isFiller()) {
      sawFiller = true;
      // Filler is stored but not counted; once one was seen, any live entry after it fails the
      // load.
      continue;
    }
    if (sawFiller) return IndexStatus::FillerBeforeLive;
    if (i > 1 && entry.entryDate < entries_[i - 1].entryDate) return IndexStatus::DatesOutOfOrder;
    if ((entry.entryFlags & kClearedStatusBits) == kImpossibleStatus ||
        (entry.entryFlags & kTransactionKindBits) == kImpossibleKind)
      return IndexStatus::ImpossibleFlags;
    if (entry.entryRecord == 0 || entry.entryRecord > recordCount || named[entry.entryRecord])
      return IndexStatus::RecordNotIndexed;
    named[entry.entryRecord] = 1;
    // Entries from a file name record numbers; a set in-cache bit would make entryRecord be taken
    // for a cache slot.
    entries_[i].entryFlags &= static_cast<std::uint8_t>(~kInCacheBit);
    count_ = i;
  }
  fileEntryCount_ = entries;
  recomputeBalance();
  return IndexStatus::Current;
}

void SpeedupIndex::encodeSavedEntries(std::size_t first, std::span<std::uint8_t> out,
                                      const std::function<std::uint16_t(std::uint16_t)>& recordOfSlot) const {
  for (std::size_t at = 0, i = first; at + kIndexEntrySize <= out.size(); at += kIndexEntrySize, ++i) {
    IndexEntry entry = entries_[i];
    if (i <= count_) {
      // While a record is cached its entry holds a slot, which means nothing in the file, so the
      // record number is put back in the copy.
      if (entry.inCache()) entry.entryRecord = recordOfSlot(entry.entryRecord);
      entry.entryFlags = entry.recordFlags();
    } else {
      // Positions past count_ are still written when the file had more entries: with 8 live and 10
      // in the file, 9 and 10 go out as filler.
      entry.entryFlags = static_cast<std::uint8_t>((entry.entryFlags & ~kInCacheBit) | kFillerBit);
    }
    putIndexEntry(out.subspan(at, kIndexEntrySize), entry);
  }
}

void SpeedupIndex::recomputeBalance() {
  // 65,535 amounts of 32 bits sum within 64 bits; wrapping the sum once
  // gives what wrapping it at every step would.
  std::int64_t total = 0;
  for (std::size_t i = 1; i <= count_; ++i) total += entries_[i].entryAmount;
  balance_ = WideAmount::wrapped(total);
  // Position 0 switches the memo off; memoBalance_ may stay stale because it is read only while
  // the position is non-zero.
  memoPosition_ = 0;
}

void SpeedupIndex::addToBalance(WideAmount amount) { balance_ += amount; }

// An entry at or before the memo's position is part of its sum, so the difference goes in too.
// Both amounts are widened before subtracting, as their difference may not fit 32 bits. This does
// not mark the index changed.
void SpeedupIndex::setEntry(std::size_t position, const IndexEntry& entry) {
  if (position <= memoPosition_)
    memoBalance_ += WideAmount(entry.entryAmount) - WideAmount(entries_[position].entryAmount);
  entries_[position] = entry;
}

// Must run before the entries shift, because it reads the amount of the leaving entry at its old
// position.
void SpeedupIndex::memoBeforeLeaving(std::size_t position) {
  if (position > memoPosition_) return;
  memoBalance_ -= entries_[position].entryAmount;
  --memoPosition_;
}

// Must run after the entry is in place. With the memo at 5, an arrival at 3 pushes the old fifth
// entry to 6, so the memo now covers 1 to 6.
void SpeedupIndex::memoAfterArriving(std::size_t position) {
  if (position > memoPosition_) return;
  memoBalance_ += entries_[position].entryAmount;
  ++memoPosition_;
}

Amount SpeedupIndex::balanceThrough(std::size_t position) {
  if (position == 0) return 0;
  WideAmount sum;
  const bool memo = memoPosition_ != 0 && memoPosition_ <= count_;
  if (memo && position == memoPosition_ + 1) {
    sum = memoBalance_ + entries_[position].entryAmount;
  } else if (memo && position + 1 == memoPosition_) {
    sum = memoBalance_ - entries_[memoPosition_].entryAmount;
  } else {
    // With 100 entries, the memo at 40 and position 45, the costs are 44 from the front, 55 from
    // the back and 5 from the memo, so entries 41 to 45 are added to the memo.
    const std::size_t fromFront = position - 1, fromBack = count_ - position;
    const std::size_t fromMemo = memo ? distance(memoPosition_, position) : SIZE_MAX;
    if (fromFront <= fromBack && fromFront <= fromMemo) {
      for (std::size_t i = 1; i <= position; ++i) sum += entries_[i].entryAmount;
    } else if (fromBack <= fromMemo) {
      // Starting from the back relies on balance_ being the sum of all entries, so callers must
      // have brought it up to date.
      sum = balance_;
      for (std::size_t i = count_; i > position; --i) sum -= entries_[i].entryAmount;
    } else {
      sum = memoBalance_;
      // At most one of these two loops runs, depending on which side of the memo the position
      // lies.
      for (std::size_t i = memoPosition_ + 1; i <= position; ++i) sum += entries_[i].entryAmount;
      for (std::size_t i = memoPosition_; i > position; --i) sum -= entries_[i].entryAmount;
    }
  }
  memoPosition_ = position;
  // The memo keeps the unclamped sum; clamping it would spoil the balances later derived from it.
  memoBalance_ = sum;
  return sum.narrow_clamped();
}

// The search starts at entry 1 but the distance is taken from position 0, so the result is already
// a position; count_ + 1 means that no date qualifies.
std::size_t SpeedupIndex::lowerBound(PackedDate date) const {
  const auto begin = entries_.begin() + 1, end = entries_.begin() + static_cast<std::ptrdiff_t>(count_ + 1);
  return static_cast<std::size_t>(
      std::lower_bound(begin, end, date, [](const IndexEntry& e, PackedDate d) { return e.entryDate < d; }) -
      entries_.begin());
}

std::size_t SpeedupIndex::upperBound(PackedDate date) const {
  const auto begin = entries_.begin() + 1, end = entries_.begin() + static_cast<std::ptrdiff_t>(count_ + 1);
  return static_cast<std::size_t>(
      std::upper_bound(begin, end, date, [](PackedDate d, const IndexEntry& e) { return d < e.entryDate; }) -
      entries_.begin());
}

std::size_t SpeedupIndex::insertPosition(PackedDate date, std::string_view checkNumber, std::size_t current,
                                         const CheckValueAt& checkValueAt) const {
  if (count_ == 0 || date < firstDate()) return 1;
  if (date > lastDate()) return count_ + 1;
  const std::size_t runStart = lowerBound(date);
  if (entries_[runStart].entryDate != date) return runStart;
  const std::size_t runEnd = upperBound(date);  // first position after the run
  const std::uint32_t number = checkNumberValue(checkNumber);
  if (number == 0) return runEnd;
  std::size_t lowestHigher = runEnd, highestLower = runStart;
  bool foundLower = false;
  // Going backwards, lowestHigher ends at the first higher number and highestLower stays at the
  // last one not above. For numbers 101, 0, 103, 105 at positions 10 to 13, a new 104 gives 12 and
  // 13 and is placed at 13.
  for (std::size_t i = runEnd; i-- > runStart;) {
    // The entry being placed must not be compared with itself.
    if (i == current) continue;
    const std::uint32_t k = checkValueAt(i);
    if (k > number) lowestHigher = i;
    if (k != 0 && k <= number && !foundLower) {
      highestLower = i;
      foundLower = true;
    }
  }
  // With 101 at 10, the entry itself at 11, no number at 12 and 105 at 13, a number of 102 may
  // stay at 11, which avoids a needless move.
  if (current != 0 && highestLower <= current && current < lowestHigher) return current;
  return lowestHigher;
}

std::vector<IndexEntry> SpeedupIndex::releaseBlock() {
  // Clearing to size 0 keeps the vector's memory, which then leaves with the returned block.
  reset(0);
  return std::exchange(entries_, {});
}

void SpeedupIndex::takeRebuiltEntries(std::vector<IndexEntry> block) {
  entries_ = std::move(block);
  count_ = entries_.size() - 1;
  // Marks from position 1, as every entry is new. The balance is still the zero that reset left
  // until the caller recomputes it.
  markChanged(1);
}

bool SpeedupIndex::openGap(std::size_t position) {
  // Position 0 uses up one place: a capacity of 10 holds 9 live entries.
  if (count_ + 1 >= entries_.size()) return false;
  const auto at = entries_.begin() + static_cast<std::ptrdiff_t>(position);
  std::move_backward(at, entries_.begin() + static_cast<std::ptrdiff_t>(count_ + 1),
                     entries_.begin() + static_cast<std::ptrdiff_t>(count_ + 2));
  *at = IndexEntry{};
  ++count_;
  memoAfterArriving(position);
  markChanged(position);
  return true;
}

std::size_t SpeedupIndex::moveEntry(std::size_t from, std::size_t to) {
  const auto base = entries_.begin();
  // Removing the entry shifts its target down by one: from 2 to 5, it lands at 4 while 3 and 4
  // become 2 and 3. A target of from or from + 1 changes nothing.
  if (to > from + 1) {
    memoBeforeLeaving(from);
    std::rotate(base + static_cast<std::ptrdiff_t>(from), base + static_cast<std::ptrdiff_t>(from + 1),
                base + static_cast<std::ptrdiff_t>(to));
    memoAfterArriving(to - 1);
    markChanged(from);
    return to - 1;
  }
  if (to < from) {
    memoBeforeLeaving(from);
    std::rotate(base + static_cast<std::ptrdiff_t>(to), base + static_cast<std::ptrdiff_t>(from),
                base + static_cast<std::ptrdiff_t>(from + 1));
    memoAfterArriving(to);
    markChanged(to);
    return to;
  }
  return from;
}

void SpeedupIndex::removeEntry(std::size_t position) {
  memoBeforeLeaving(position);
  const auto base = entries_.begin();
  std::move(base + static_cast<std::ptrdiff_t>(position + 1), base + static_cast<std::ptrdiff_t>(count_ + 1),
            base + static_cast<std::ptrdiff_t>(position));
  // The slot still holds the old last entry, so it is marked filler and loses its in-cache bit.
  entries_[count_].entryFlags = static_cast<std::uint8_t>((entries_[count_].entryFlags & ~kInCacheBit) | kFillerBit);
  --count_;
  markChanged(position);
}

std::size_t SpeedupIndex::findEntry(PackedDate date, std::uint16_t number, bool inCache) const {
  auto matches = [&](const IndexEntry& e) { return e.inCache() == inCache && e.entryRecord == number; };
  // The short scan ignores the date; from ten entries on, only entries of that date are looked at.
  if (count_ < kScanLimit) {
    for (std::size_t i = 1; i <= count_; ++i)
      if (matches(entries_[i])) return i;
    return 0;
  }
  for (std::size_t i = lowerBound(date); i <= count_ && entries_[i].entryDate == date; ++i)
    if (matches(entries_[i])) return i;
  return 0;
}

void SpeedupIndex::markChanged(std::size_t position) {
  changed_ = true;
  // 0 means that nothing is marked yet, so it must not count as the lowest position.
  if (lowestChanged_ == 0 || position < lowestChanged_) lowestChanged_ = position;
}

void SpeedupIndex::clearChanged() {
  changed_ = false;
  lowestChanged_ = 0;
}

}  // namespace kestril
