// Loading the cache at open: a small account whole, a larger one's first
// and last records. Each preloaded transaction is matched to its index
// entry, which is how a speedup file that passed its stamp check but does
// not fit the data file is still caught.
#include <algorithm>

#include "storage/open_account.h"

namespace kestril {

namespace {

constexpr std::uint32_t kWholeAccountRecords = 600;
constexpr std::size_t kFrontRecords = 100;
constexpr std::size_t kBackRecords = 500;

}  // namespace

RecordNumber OpenAccount::Preloaded::numberIn(std::size_t slot) const {
  return static_cast<RecordNumber>(slot < front ? slot + 1 : records - back + 1 + (slot - front));
}

bool OpenAccount::Preloaded::holds(RecordNumber number) const { return number <= front || number + back > records; }

IndexStatus OpenAccount::preloadCache() {
  Preloaded preloaded{.records = data_.recordCount()};
  const std::size_t slots = cache_.slotCount();
  if (slots > preloaded.records && preloaded.records <= kWholeAccountRecords) {
    preloaded.front = preloaded.records;
  } else {
    preloaded.front = std::min({kFrontRecords, slots / 2, static_cast<std::size_t>(preloaded.records)});
    preloaded.back = std::min(slots - preloaded.front, kBackRecords);
  }
  auto load = [&](std::size_t slot, std::size_t count) {
    return count == 0 || data_.readRecords(preloaded.numberIn(slot), count, cache_.slotBytes(slot, count));
  };
  const bool read = load(0, preloaded.front) && load(preloaded.front, preloaded.back);
  cache_.markUsed(preloaded.count());
  // A damaged record is not kept: read again, it is refused as damage.
  for (std::size_t i = 0; i < preloaded.count(); ++i) {
    const RecordBytes& held = cache_.slot(i);
    if (!read || recordKindOf(held) > RecordKind::SplitDetail || !isSoundRecord(held, preloaded.numberIn(i)))
      cache_.discardSlot(i);
    cache_.touch(i);
  }
  return read ? matchPreloaded(preloaded) : IndexStatus::RecordNotIndexed;
}

IndexStatus OpenAccount::matchPreloaded(const Preloaded& preloaded) {
  std::size_t next = 1;
  for (std::size_t i = 0; i < preloaded.count(); ++i) {
    const RecordBytes& held = cache_.slot(i);
    if (recordKindOf(held) != RecordKind::Transaction) continue;
    const RecordNumber number = ownNumberOf(held);
    const PackedDate date = getU16(held, transactionfield::kDate);
    std::size_t position = next;
    if (position > index_.entryCount() || index_.entryAt(position).entryRecord != number ||
        index_.entryAt(position).inCache())
      position = index_.findEntry(date, number, false);
    if (position == 0) return IndexStatus::RecordNotIndexed;
    IndexEntry& entry = index_.entryAt(position);
    if (entry.recordFlags() != held[transactionfield::kFlags] ||
        entry.entryAmount != getI32(held, transactionfield::kAmount))
      return IndexStatus::EntryDisagrees;
    entry.entryRecord = static_cast<std::uint16_t>(i);
    entry.entryFlags |= kInCacheBit;
    next = position + 1;
  }
  // Every preloaded transaction now has its entry: an entry still naming a
  // preloaded record names one that is no transaction, or a damaged one.
  for (std::size_t position = 1; position <= index_.entryCount(); ++position) {
    const IndexEntry& entry = index_.entryAt(position);
    if (!entry.inCache() && preloaded.holds(entry.entryRecord)) return IndexStatus::EntryDisagrees;
  }
  return IndexStatus::Current;
}

}  // namespace kestril
