/*
 * Divides one block of memory among index, list and cache by plain arithmetic, with no state kept
 * between calls. The budget first sets aside what the entries and the list already use, then
 * shares out room to grow. budgetFits runs the same computation as an open does, so both answer
 * alike.
 */
#include "storage/memory_budget.h"

#include <algorithm>

#include "storage/index_entry.h"
#include "storage/record_bytes.h"

namespace kestril {

namespace {

constexpr std::int64_t kProbeStep = 1000;
constexpr std::int64_t kBlockHeader = 32;
constexpr std::int64_t kReserve = 1000;
constexpr std::int64_t kSmallest = 3450;
constexpr std::int64_t kRoomyRest = 20'000;
constexpr std::int64_t kIndexGrowth = 9000;
constexpr std::int64_t kSmallestCache = 2000;
constexpr std::int64_t kLargestCache = 94'000;
constexpr std::int64_t kLargestList = 64'000;
constexpr std::int64_t kListLimit = 65'000;
constexpr std::int64_t kEntry = static_cast<std::int64_t>(kIndexEntrySize);
constexpr std::int64_t kRebuildTableEntry = 4;

}  // namespace

std::int64_t largestBlock(int freeMemoryKb) {
  const std::int64_t free = static_cast<std::int64_t>(freeMemoryKb) * 1024;
  std::int64_t probe = kLargestProbe;
  // Rounds the shortfall up to whole steps: 300 KB is 307,200 bytes, 12,800 short, so 13 steps
  // leave a probe of 307,000 and a result of 306,968.
  if (free < probe) probe -= (probe - free + kProbeStep - 1) / kProbeStep * kProbeStep;
  return probe - kBlockHeader;
}

std::size_t MemoryBudget::indexCapacity() const { return static_cast<std::size_t>(indexBytes / kEntry); }
std::size_t MemoryBudget::cacheSlots() const { return static_cast<std::size_t>(cacheBytes) / kRecordSize; }

MemoryBudget computeMemoryBudget(std::int64_t largest, std::int64_t fileEntries, std::int64_t listUsed) {
  MemoryBudget budget;
  std::int64_t rest = largest - kEntry * fileEntries - kReserve;
  if (rest <= kSmallest) return {BudgetShortage::Account};
  std::int64_t list = listUsed + kReserve;
  // The account would have fitted with an empty list, so the shortage names the list.
  if (rest <= listUsed + kSmallest) return {BudgetShortage::MemorizedList};
  rest -= list;
  const std::int64_t index = kEntry * fileEntries + (rest > kRoomyRest ? kIndexGrowth : rest / 2);
  std::int64_t cache = std::min({largest - index - list, 10 * index + kSmallestCache, kLargestCache});
  if (cache < kSmallestCache) return {BudgetShortage::Account};
  const std::int64_t leftover = largest - index - list - cache;
  if (leftover > 0) list = leftover + list < kListLimit ? list + leftover - kReserve : kLargestList;
  // Half of the cache above its minimum moves to the list until that is full: a 94,000 cache and a
  // 30,000 list become 60,000 and 64,000.
  if (cache > kSmallestCache && list < kLargestList) {
    const std::int64_t moved = std::min((cache - kSmallestCache) / 2, kLargestList - list);
    cache -= moved;
    list += moved;
  }
  budget.indexBytes = index;
  budget.listBytes = list;
  budget.cacheBytes = cache;
  return budget;
}

std::size_t largestIndexCapacity(std::size_t fileEntries) {
  // Growth peaks when the rest is exactly 20,000: its half, 10,000, exceeds the fixed 9,000 given
  // above that.
  return fileEntries + static_cast<std::size_t>(std::max(kIndexGrowth, kRoomyRest / 2) / kEntry);
}

bool budgetFits(std::int64_t largest, std::int64_t fileEntries, std::int64_t listUsed) {
  return computeMemoryBudget(largest, fileEntries, listUsed).shortage == BudgetShortage::None;
}

std::uint32_t rebuildRecordLimit(int freeMemoryKb) {
  const std::int64_t free = static_cast<std::int64_t>(freeMemoryKb) * 1024;
  // The floor at 0 keeps a tiny machine's negative result from wrapping to a huge unsigned count.
  return static_cast<std::uint32_t>(std::max<std::int64_t>(0, free / (kEntry + kRebuildTableEntry) - 2));
}

}  // namespace kestril
