// Report memory: the pools gathered, the order blocks are taken in, the
// chain of released blocks, borrowing from the cache, and running out.
#include "reports/report_memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestril {
namespace {

// Stands in for the cache that report memory borrows from. A slot is 96 bytes, and loans are cut
// from the end of the buffer downward, so the slots still free stay at the front.
class LendingCache : public CacheLender {
 public:
  explicit LendingCache(std::size_t slots) : slots_(slots), bytes_(slots * 96) {}
  [[nodiscard]] std::size_t slots() const override { return slots_ - lent; }
  [[nodiscard]] std::span<std::uint8_t> borrow(std::size_t count) override {
    lent += count;
    ++loans;
    // lent already counts this loan, so of 500 slots a first loan of 200 starts at slot 300, byte
    // 28,800. The caller must ask for no more than slots() offers, as nothing is checked here.
    return {bytes_.data() + (slots_ - lent) * 96, count * 96};
  }
  void give_back() override {
    // One call takes back all loans together; loans and returns go on counting.
    lent = 0;
    ++returns;
  }
  std::size_t lent = 0;
  int loans = 0, returns = 0;

 private:
  std::size_t slots_;
  std::vector<std::uint8_t> bytes_;
};

std::vector<std::size_t> sizes(const ReportMemory& memory) {
  std::vector<std::size_t> result;
  for (std::size_t i = 0; i < memory.pool_count(); ++i) result.push_back(memory.pool_size(i));
  return result;
}

TEST(ReportMemory, GathersFarBlocksTheSpareSpaceAndANearBlock) {
  ReportMemory memory;
  // 200,500 far bytes make three blocks of 65,000 and leave 5,500, from which 5,000 is taken. The
  // near pool is 15,000 smaller than nearBytes.
  memory.gather({.farBytes = 200'500, .listSpare = 700, .indexSpare = 8982, .nearBytes = 54'000});
  // Three whole far blocks, then the largest smaller one there is.
  EXPECT_EQ(sizes(memory), (std::vector<std::size_t>{65'000, 65'000, 65'000, 5'000, 700, 8'982, 39'000}));
  EXPECT_EQ(memory.pool_kind(4), PoolKind::ListSpare);
  EXPECT_EQ(memory.pool_kind(6), PoolKind::Near);
  // A second gather starts over: no pool of the first remains, and far memory stops at six blocks
  // however much there is.
  memory.gather({.farBytes = 1'000'000, .nearBytes = 30'500});
  EXPECT_EQ(sizes(memory), (std::vector<std::size_t>{65'000, 65'000, 65'000, 65'000, 65'000, 65'000, 15'000}));
  // Both amounts lie just under what makes a pool, so gather leaves none and does not throw.
  memory.gather({.farBytes = 999, .nearBytes = 14'999});
  EXPECT_EQ(memory.pool_count(), 0u);
}

TEST(ReportMemory, BlocksComeFromTheFirstPoolWithMoreLeft) {
  ReportMemory memory;
  memory.gather({.farBytes = 1'000, .listSpare = 100});
  const MemoryBlock first = memory.alloc(999);
  EXPECT_EQ(memory.pool_left(0), 1u);
  const MemoryBlock second = memory.alloc(1);  // the far block has no more than 1 left
  EXPECT_EQ(memory.pool_left(1), 99u);
  // Writing through the span and reading through at() shows that both reach the same byte.
  first.bytes[0] = 7;
  EXPECT_EQ(*memory.at(first.ref), 7);
  EXPECT_NE(memory.at(second.ref), memory.at(first.ref));
  // The pools have 1 and 99 bytes left and there is no cache to borrow from.
  EXPECT_THROW((void)memory.alloc(200), ReportOutOfMemory);
}

TEST(ReportMemory, ReleasedBlocksAreTakenAgainWhileTheCacheIsSmall) {
  // Declared before the memory so that it outlives it, since gather is given its address.
  LendingCache cache(100);
  ReportMemory memory;
  memory.gather({.farBytes = 1'000, .cache = &cache});
  const MemoryBlock big = memory.alloc(600);
  const MemoryBlock tiny = memory.alloc(5);
  (void)memory.alloc(394);  // the pool keeps one byte
  memory.free(tiny);        // too small for the chain: dropped
  memory.free(big);
  // 600 + 5 + 394 leaves one byte of the pool's 1,000, so this block has to come from the chain or
  // the cache.
  const MemoryBlock again = memory.alloc(500);
  EXPECT_EQ(again.ref, big.ref);
  const MemoryBlock rest = memory.alloc(100);  // what the first block had beyond
  EXPECT_EQ(memory.at(rest.ref), memory.at(big.ref) + 500);
  EXPECT_EQ(cache.loans, 0);
}

TEST(ReportMemory, ALargeCacheLendsSlotsBeforeTheChainIsSearched) {
  LendingCache cache(500);
  ReportMemory memory;
  memory.gather({.farBytes = 1'000, .cache = &cache});
  // The released 900 bytes would hold the next 800, but with 500 slots the cache is asked first.
  memory.free(memory.alloc(900));
  (void)memory.alloc(800);
  EXPECT_EQ(cache.lent, 200u);
  EXPECT_EQ(memory.pool_kind(1), PoolKind::CacheSlots);
  EXPECT_EQ(memory.pool_size(1), 200u * 96);
  memory.release();
  EXPECT_EQ(cache.returns, 1);
  EXPECT_EQ(cache.lent, 0u);
}

TEST(ReportMemory, TheCacheLendsDownToTwentySlotsThenMemoryRunsOut) {
  LendingCache cache(300);
  ReportMemory memory;
  memory.gather({.cache = &cache});
  (void)memory.alloc(19'000);
  EXPECT_EQ(cache.lent, 200u);
  (void)memory.alloc(7'000);
  EXPECT_EQ(cache.lent, 280u);  // min(200, 100 - 20)
  // The loans made 19,200 and 7,680 bytes, leaving 200 and 680, and the cache is down to its last
  // 20 slots.
  EXPECT_THROW((void)memory.alloc(2'000), ReportOutOfMemory);
}

TEST(ReportMemory, NoMoreThanFourteenPools) {
  LendingCache cache(5'000);
  ReportMemory memory;
  memory.gather({.farBytes = 1'000'000, .listSpare = 10, .indexSpare = 10, .nearBytes = 54'000, .cache = &cache});
  ASSERT_EQ(memory.pool_count(), 9u);
  // The loop ends only by the exception. Five loans bring nine pools to fourteen; at 200 slots
  // each they use 1,000 of 5,000, so the limit on pools is reached and not the end of the cache.
  EXPECT_THROW(
      {
        for (;;) (void)memory.alloc(19'000);
      },
      ReportOutOfMemory);
  EXPECT_EQ(memory.pool_count(), ReportMemory::kMostPools);
}

}  // namespace
}  // namespace kestril
