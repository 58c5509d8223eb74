#pragma once
// DOS memory blocks (interrupt 21h, functions 48h, 49h and 4Ah) over the
// machine's free conventional memory, in paragraphs of 16 bytes. Blocks
// are placed first fit from the bottom, as DOS places them.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace kestril {

class DosMemory {
 public:
  // The free memory runs from `firstSegment` up to `endSegment` (excluded).
  DosMemory(std::uint16_t firstSegment, std::uint16_t endSegment);

  // The segment of a new block of `paragraphs` (zero-filled); nothing when
  // no free run is that long.
  std::optional<std::uint16_t> allocate(std::uint16_t paragraphs);
  // The longest block allocate could give now.
  std::uint16_t largestFree() const;
  bool release(std::uint16_t segment);
  // Grows or shrinks a block in place; false (and the block unchanged)
  // when it cannot grow that far.
  bool resize(std::uint16_t segment, std::uint16_t paragraphs);
  // The paragraphs of the block at `segment`; nothing when none starts there.
  std::optional<std::uint16_t> blockSize(std::uint16_t segment) const;

  // `length` bytes from the linear address when they lie in one block;
  // empty otherwise.
  std::span<std::uint8_t> bytes(std::uint32_t linear, std::size_t length);

 private:
  struct Block {
    std::uint16_t paragraphs = 0;
    std::vector<std::uint8_t> bytes;
  };
  // The paragraphs free from `segment` on up to the next block or the end.
  std::uint32_t freeRunFrom(std::uint32_t segment) const;

  std::uint32_t first_, end_;
  std::map<std::uint32_t, Block> blocks_;  // by segment
};

}  // namespace kestril
