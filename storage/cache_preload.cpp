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

IndexStatus OpenAccount::preloadCache() {
  const std::uint32_t records = data_.recordCount();
  const std::size_t slots = cache_.slotCount();
  std::size_t loaded = 0;
  auto load = [&](std::uint32_t first, std::size_t count) {
    if (count == 0) return true;
    const bool read = data_.readRecords(static_cast<RecordNumber>(first), count, cache_.slotBytes(loaded, count));
    for (std::size_t k = 0; k < count; ++k)
      prepareForDisk(cache_.slot(loaded + k), static_cast<RecordNumber>(first + k));
    loaded += count;
    return read;
  };
  bool read = true;
  if (slots > records && records <= kWholeAccountRecords) {
    read = load(1, records);
  } else {
    const std::size_t front = std::min({kFrontRecords, slots / 2, static_cast<std::size_t>(records)});
    const std::size_t back = std::min(slots - front, kBackRecords);
    read = load(1, front) && load(records - static_cast<std::uint32_t>(back) + 1, back);
  }
  cache_.markUsed(loaded);
  for (std::size_t i = 0; i < loaded; ++i) {
    if (!read || recordKindOf(cache_.slot(i)) > RecordKind::SplitDetail) cache_.discardSlot(i);
    cache_.touch(i);
  }
  return read ? matchPreloaded(loaded) : IndexStatus::RecordNotIndexed;
}

IndexStatus OpenAccount::matchPreloaded(std::size_t slots) {
  std::size_t next = 1;
  for (std::size_t i = 0; i < slots; ++i) {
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
  // An entry naming no record of the file belongs to another state of it.
  for (std::size_t position = 1; position <= index_.entryCount(); ++position) {
    const IndexEntry& entry = index_.entryAt(position);
    if (!entry.inCache() && (entry.entryRecord == 0 || entry.entryRecord > data_.recordCount()))
      return IndexStatus::RecordNotIndexed;
  }
  return IndexStatus::Current;
}

}  // namespace kestril
