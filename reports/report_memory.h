#pragma once
// Report memory: the pools a report's grid and working data live in,
// gathered once per report before the search and all given back when the
// report window closes or the report is abandoned. When a report needs
// more than the pools can give, report_alloc abandons it (ReportOutOfMemory).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace kestril {

// Thrown by ReportMemory::alloc when no pool, released block or cache slot
// can give the bytes; caught where the report was started.
struct ReportOutOfMemory {};

enum class PoolKind : std::uint8_t {
  Far = 1,         // far blocks of up to 65,000 bytes
  ListSpare = 2,   // the unused end of the memorized list buffer
  IndexSpare = 3,  // the unused entries of the speedup index
  Near = 4,        // a near block
  CacheSlots = 5,  // slots borrowed from the tail of the record cache
};

// The record cache lends slots from its tail.
class CacheLender {
 public:
  virtual ~CacheLender() = default;
  [[nodiscard]] virtual std::size_t slots() const = 0;
  // The memory of the last `count` slots. REQUIRES: slots() - count >= 20.
  [[nodiscard]] virtual std::span<std::uint8_t> borrow(std::size_t count) = 0;
  // Takes back every slot lent.
  virtual void give_back() = 0;
};

// What the machine can give when a report starts.
struct MemorySources {
  std::int64_t farBytes = 0;    // free far memory
  std::int64_t listSpare = 0;   // memorized list buffer bytes beyond its used part
  std::int64_t indexSpare = 0;  // speedup index entries beyond the live ones, in bytes
  std::int64_t nearBytes = 0;   // free near heap
  CacheLender* cache = nullptr;
};

// The place of a block in report memory; 0 is none.
using MemoryRef = std::uint32_t;

struct MemoryBlock {
  MemoryRef ref = 0;
  std::span<std::uint8_t> bytes;
};

class ReportMemory {
 public:
  static constexpr std::size_t kMostPools = 14;
  static constexpr std::int64_t kFarBlock = 65'000;
  static constexpr int kMostFarBlocks = 6;
  static constexpr std::int64_t kNearReserve = 15'000;  // kept free for the rest of the program
  static constexpr std::int64_t kNearBlock = 39'000;
  static constexpr std::int64_t kSizeStep = 1'000;
  // A released block smaller than a link of the chain is dropped.
  static constexpr std::size_t kSmallestReleased = 6;

  ReportMemory() = default;
  ~ReportMemory() { release(); }
  ReportMemory(const ReportMemory&) = delete;
  ReportMemory& operator=(const ReportMemory&) = delete;

  // Releases any earlier report's memory, then collects the pools: up to
  // six far blocks, the spare list and index space, a near block.
  void gather(const MemorySources& sources);
  // Gives every pool and borrowed cache slot back.
  void release();

  // `bytes` bytes from the first pool with more than that left, else from
  // the chain of released blocks (while the cache is small), else from
  // slots borrowed from the cache. Throws ReportOutOfMemory when none can
  // give them. REQUIRES: 0 < bytes < 65,536.
  [[nodiscard]] MemoryBlock alloc(std::size_t bytes);
  // Gives a block back to the chain of released blocks.
  void free(MemoryBlock block);

  // REQUIRES: ref was given by alloc since the last gather.
  [[nodiscard]] std::uint8_t* at(MemoryRef ref) const;

  [[nodiscard]] std::size_t pool_count() const { return pools_.size(); }
  [[nodiscard]] PoolKind pool_kind(std::size_t pool) const { return pools_[pool].kind; }
  [[nodiscard]] std::size_t pool_size(std::size_t pool) const { return pools_[pool].bytes.size(); }
  [[nodiscard]] std::size_t pool_left(std::size_t pool) const { return pools_[pool].bytes.size() - pools_[pool].next; }

 private:
  struct Pool {
    std::span<std::uint8_t> bytes;
    std::size_t next = 0;
    PoolKind kind = PoolKind::Far;
    std::unique_ptr<std::uint8_t[]> owned;  // none for borrowed cache slots
  };
  void add_pool(std::int64_t bytes, PoolKind kind);
  [[nodiscard]] std::optional<MemoryBlock> from_pools(std::size_t bytes);
  [[nodiscard]] std::optional<MemoryBlock> from_chain(std::size_t bytes);
  [[nodiscard]] bool borrow_cache_slots();
  [[nodiscard]] MemoryRef ref_of(std::size_t pool, std::size_t offset) const;

  std::vector<Pool> pools_;
  CacheLender* cache_ = nullptr;
  bool borrowed_ = false;
  MemoryRef released_ = 0;  // the first block of the chain
};

}  // namespace kestril
