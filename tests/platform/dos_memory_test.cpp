// DOS memory blocks: first fit from the bottom, the largest free block,
// resizing, and bytes only within a block.
#include "platform/machine/dos_memory.h"

#include <gtest/gtest.h>

namespace kestril {
namespace {

TEST(DosMemory, BlocksArePlacedFirstFitFromTheBottom) {
  DosMemory memory(0x1000, 0x2000);
  EXPECT_EQ(memory.largestFree(), 0x1000);
  const auto a = memory.allocate(0x100), b = memory.allocate(0x200), c = memory.allocate(0x100);
  EXPECT_EQ(a, 0x1000);
  EXPECT_EQ(b, 0x1100);
  EXPECT_EQ(c, 0x1300);
  EXPECT_TRUE(memory.release(*b));
  EXPECT_EQ(memory.allocate(0x80), 0x1100);  // in the hole
  EXPECT_EQ(memory.largestFree(), 0x2000 - 0x1400);
  EXPECT_FALSE(memory.allocate(0x2000));
  EXPECT_FALSE(memory.allocate(0));
  EXPECT_FALSE(memory.release(0x1234));
}

TEST(DosMemory, ABlockGrowsOnlyIntoFreeMemory) {
  DosMemory memory(0x1000, 0x1400);
  const auto a = memory.allocate(0x100), b = memory.allocate(0x100);
  EXPECT_FALSE(memory.resize(*a, 0x101));
  EXPECT_TRUE(memory.resize(*b, 0x300));
  EXPECT_FALSE(memory.resize(*b, 0x301));
  EXPECT_TRUE(memory.resize(*a, 0x10));
  EXPECT_EQ(memory.blockSize(*a), 0x10);
  EXPECT_EQ(memory.allocate(0xF0), 0x1010);
}

TEST(DosMemory, BytesAreReachedOnlyWithinOneBlock) {
  DosMemory memory(0x1000, 0x2000);
  const auto a = memory.allocate(2);  // 32 bytes
  const auto b = memory.allocate(2);
  const std::uint32_t start = *a * 16u;
  EXPECT_EQ(memory.bytes(start, 32).size(), 32u);
  EXPECT_EQ(memory.bytes(start + 31, 1).size(), 1u);
  EXPECT_TRUE(memory.bytes(start + 31, 2).empty());  // into the next block
  EXPECT_TRUE(memory.bytes(start - 1, 1).empty());
  EXPECT_TRUE(memory.bytes(*b * 16u + 32, 1).empty());  // past the last block
  memory.bytes(start, 1)[0] = 7;
  EXPECT_EQ(memory.bytes(start, 1)[0], 7);
}

}  // namespace
}  // namespace kestril
