/*
 * Serves transaction records by index position, from a block of neighbouring records where
 * possible and otherwise through the record cache. The block lives in memory borrowed from the
 * cache at the first need and given back by the destructor. A request outside the block replaces
 * it, so a walk in one direction gains most when neighbouring positions name nearby records.
 */
#include "storage/transaction_read_ahead.h"

#include <algorithm>

#include "storage/transaction_record.h"

namespace kestril {

namespace {

// One read of the data file takes at most 64,000 bytes.
constexpr std::size_t kLargestBlock = 64000 / kRecordSize;

// True when a record read ahead is the sound transaction the entry names;
// any other goes through the cache, which tells what is wrong with it.
bool agreesWithEntry(const std::uint8_t* record, RecordNumber number, const IndexEntry& entry) {
  // The date is not compared, and the filler bit of the stored flags is cleared before they are.
  const std::span<const std::uint8_t> bytes(record, kRecordSize);
  return isSoundRecord(bytes, number) && recordKindOf(bytes) == RecordKind::Transaction &&
         static_cast<TransactionFlags>(bytes[transactionfield::kFlags] & ~kFillerBit) == entry.recordFlags() &&
         getI32(bytes, transactionfield::kAmount) == entry.entryAmount;
}

}  // namespace

TransactionReadAhead::~TransactionReadAhead() {
  if (lent_ && !lent_->empty()) account_.returnCacheTail();
}

std::size_t TransactionReadAhead::blockCapacity() {
  // Set even when nothing can be lent, so borrowing is tried only once. The inner min keeps the
  // subtraction from wrapping when the cache has fewer than kFewestSlots slots.
  if (!lent_) {
    const std::size_t spare = account_.cache().slotCount() - std::min(account_.cache().slotCount(), kFewestSlots);
    const std::size_t slots = std::min(spare, kLargestBlock);
    lent_ = slots == 0 ? std::span<std::uint8_t>() : account_.borrowCacheTail(slots);
  }
  return lent_->size() / kRecordSize;
}

bool TransactionReadAhead::readBlock(std::size_t position, int direction) {
  const std::size_t capacity = blockCapacity();
  if (capacity == 0) return false;
  const SpeedupIndex& index = account_.index();
  RecordNumber low = index.entryAt(position).entryRecord, high = low;
  for (std::size_t next = position; next >= 1 && next <= index.entryCount();
       next = direction > 0 ? next + 1 : next - 1) {
    const IndexEntry& entry = index.entryAt(next);
    if (entry.inCache()) continue;
    const RecordNumber lower = std::min(low, entry.entryRecord), higher = std::max(high, entry.entryRecord);
    // Stops at the first entry that would stretch the block too far, even if later ones would fit.
    // With a capacity of 10 and entries naming records 20, 22, 18 and 35, the block becomes 18 to
    // 22, five records, since 35 would need 18.
    if (static_cast<std::size_t>(higher - lower) + 1 > capacity) break;
    low = lower;
    high = higher;
  }
  blockFirst_ = low;
  blockRecords_ = static_cast<std::size_t>(high - low) + 1;
  if (account_.dataFile().readRecords(low, blockRecords_, *lent_)) return true;
  // A count of zero marks the block as not held, so a failed read is never served from the lent
  // memory.
  blockRecords_ = 0;
  return false;
}

const std::uint8_t* TransactionReadAhead::readAhead(std::size_t position, int direction) {
  const IndexEntry& entry = account_.index().entryAt(position);
  if (entry.inCache()) return nullptr;
  const RecordNumber number = entry.entryRecord;
  const bool held =
      blockRecords_ != 0 && number >= blockFirst_ && static_cast<std::size_t>(number - blockFirst_) < blockRecords_;
  if (!held && !readBlock(position, direction)) return nullptr;
  const std::uint8_t* record = lent_->data() + static_cast<std::size_t>(number - blockFirst_) * kRecordSize;
  // A mismatch rejects this record only; the block stays for its neighbours.
  return agreesWithEntry(record, number, entry) ? record : nullptr;
}

std::optional<std::span<const std::uint8_t>> TransactionReadAhead::record(std::size_t position, int direction) {
  if (const std::uint8_t* record = readAhead(position, direction)) return std::span(record, kRecordSize);
  const int slot = account_.transactionAt(position);
  if (slot < 0) return std::nullopt;
  return std::span<const std::uint8_t>(account_.cache().slot(static_cast<std::size_t>(slot)));
}

}  // namespace kestril
