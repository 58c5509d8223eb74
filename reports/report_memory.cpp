/*
 * Hands out blocks by advancing a cursor through a list of pools, and names them by a number
 * combining pool and offset. gather builds the pools; alloc tries them in order, then released
 * blocks or a loan from the record cache, depending on the cache's size. Pool cursors never move
 * back, so only the chain reuses space, and release ends the life of every reference at once.
 */
#include "reports/report_memory.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "common/little_endian.h"

namespace kestril {

namespace {

// The top 8 bits of a reference hold the pool number plus 1 and the low 24 the offset: offset
// 0x100 in pool 2 is 0x03000100. The added 1 keeps 0 free to mean none.
constexpr int kPoolShift = 24;
constexpr MemoryRef kOffsetMask = (MemoryRef{1} << kPoolShift) - 1;
// A cache this small lends nothing; one this large is shrunk before the
// chain of released blocks is searched.
constexpr std::size_t kFewestCacheSlots = 20;
constexpr std::size_t kLargeCache = 400;
constexpr std::size_t kSlotsPerLoan = 200;
// A released block holds the next block's place and its own size.
constexpr std::size_t kLinkNext = 0, kLinkSize = 4;

}  // namespace

void ReportMemory::add_pool(std::int64_t bytes, PoolKind kind) {
  // Empty sources and pools beyond the limit are skipped silently, so gather need not check
  // either.
  if (bytes <= 0 || pools_.size() >= kMostPools) return;
  Pool pool{.kind = kind, .owned = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(bytes))};
  pool.bytes = {pool.owned.get(), static_cast<std::size_t>(bytes)};
  pools_.push_back(std::move(pool));
}

void ReportMemory::gather(const MemorySources& sources) {
  // Must run before cache_ is replaced, so that borrowed slots return to the lender they came
  // from.
  release();
  cache_ = sources.cache;
  std::int64_t far = sources.farBytes;
  for (int block = 0; block < kMostFarBlocks; ++block) {
    // 150,000 free bytes give two blocks of 65,000 and one of 20,000, after which the search ends.
    if (far >= kFarBlock) {
      add_pool(kFarBlock, PoolKind::Far);
      far -= kFarBlock;
      continue;
    }
    // The largest smaller block there is, and no further ones.
    for (std::int64_t size = kFarBlock - kSizeStep; size >= kSizeStep; size -= kSizeStep) {
      if (far < size) continue;
      add_pool(size, PoolKind::Far);
      break;
    }
    break;
  }
  add_pool(sources.listSpare, PoolKind::ListSpare);
  add_pool(sources.indexSpare, PoolKind::IndexSpare);
  if (sources.nearBytes >= kNearReserve) {
    const std::int64_t room = sources.nearBytes - kNearReserve;
    for (std::int64_t size = kNearBlock; size >= 0; size -= kSizeStep) {
      if (room < size) continue;
      add_pool(size, PoolKind::Near);
      break;
    }
  }
}

void ReportMemory::release() {
  pools_.clear();
  released_ = 0;
  // The cache is called only if something was borrowed, which makes repeated release harmless.
  if (cache_ && borrowed_) cache_->give_back();
  borrowed_ = false;
}

MemoryRef ReportMemory::ref_of(std::size_t pool, std::size_t offset) const {
  return static_cast<MemoryRef>((pool + 1) << kPoolShift | offset);
}

std::uint8_t* ReportMemory::at(MemoryRef ref) const {
  assert(ref != 0 && (ref >> kPoolShift) <= pools_.size());
  return pools_[(ref >> kPoolShift) - 1].bytes.data() + (ref & kOffsetMask);
}

std::optional<MemoryBlock> ReportMemory::from_pools(std::size_t bytes) {
  for (std::size_t i = 0; i < pools_.size(); ++i) {
    Pool& pool = pools_[i];
    // A request must leave at least one byte over, so a pool of 1,000 bytes gives out at most 999.
    if (pool.bytes.size() - pool.next <= bytes) continue;
    const MemoryBlock block{ref_of(i, pool.next), pool.bytes.subspan(pool.next, bytes)};
    pool.next += bytes;
    return block;
  }
  return std::nullopt;
}

// The first released block of at least `bytes`; what it has beyond them
// stays in the chain.
std::optional<MemoryBlock> ReportMemory::from_chain(std::size_t bytes) {
  MemoryRef previous = 0;
  for (MemoryRef current = released_; current != 0;) {
    const std::span<std::uint8_t> link{at(current), kSmallestReleased};
    const MemoryRef next = getU32(link, kLinkNext);
    const std::size_t size = getU16(link, kLinkSize);
    if (size < bytes) {
      previous = current;
      current = next;
      continue;
    }
    // The block is unlinked before its remainder is freed, because free changes the head of the
    // chain. Of 20 bytes, a request for 12 returns 8 to the chain; a request for 16 leaves 4, too
    // few for a link, which are dropped.
    if (previous == 0)
      released_ = next;
    else
      putU32({at(previous), kSmallestReleased}, kLinkNext, next);
    std::uint8_t* start = at(current);
    if (size - bytes >= kSmallestReleased)
      free({current + static_cast<MemoryRef>(bytes), {start + bytes, size - bytes}});
    return MemoryBlock{current, {start, bytes}};
  }
  return std::nullopt;
}

bool ReportMemory::borrow_cache_slots() {
  if (!cache_ || pools_.size() >= kMostPools || cache_->slots() <= kFewestCacheSlots) return false;
  // At least 20 slots stay with the cache: of 150 slots, 130 are lent.
  const std::size_t count = std::min(kSlotsPerLoan, cache_->slots() - kFewestCacheSlots);
  const std::span<std::uint8_t> lent = cache_->borrow(count);
  borrowed_ = true;
  pools_.push_back({.bytes = lent, .kind = PoolKind::CacheSlots});
  return true;
}

MemoryBlock ReportMemory::alloc(std::size_t bytes) {
  assert(bytes > 0 && bytes <= 0xFFFF);
  for (;;) {
    if (const auto block = from_pools(bytes)) return *block;
    // While the cache is large and a pool can still be added, borrowing comes before the chain.
    // The loop then retries the pools, and ends because each loan adds a pool and their number is
    // limited.
    const bool largeCache = cache_ && cache_->slots() >= kLargeCache;
    if (!largeCache || pools_.size() >= kMostPools) {
      if (const auto block = from_chain(bytes)) return *block;
    }
    if (!borrow_cache_slots()) throw ReportOutOfMemory{};
  }
}

void ReportMemory::free(MemoryBlock block) {
  if (block.ref == 0 || block.bytes.size() < kSmallestReleased) return;
  // The link overwrites the first six bytes of the block, so its contents are gone after this
  // call. The newest block becomes the head; neighbours are not merged.
  putU32(block.bytes, kLinkNext, released_);
  putU16(block.bytes, kLinkSize, static_cast<std::uint16_t>(block.bytes.size()));
  released_ = block.ref;
}

}  // namespace kestril
