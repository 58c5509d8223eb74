/*
 * Hands out runs of 16-byte paragraphs between two segments and keeps the contents of each block
 * in a byte vector of its own. The map of blocks, ordered by segment, is the whole state: free
 * memory is whatever lies between its entries. allocate and resize keep blocks from overlapping,
 * and the subtractions in the other methods rely on that. A span from bytes points into a block's
 * vector, so it must not be used after that block is resized or released.
 */
#include "platform/machine/dos_memory.h"

#include <algorithm>

namespace kestril {

namespace {
constexpr std::uint32_t kParagraph = 16;
}

DosMemory::DosMemory(std::uint16_t firstSegment, std::uint16_t endSegment)
    : first_(firstSegment), end_(std::max(firstSegment, endSegment)) {}

std::uint32_t DosMemory::freeRunFrom(std::uint32_t segment) const {
  const auto next = blocks_.lower_bound(segment);
  return (next == blocks_.end() ? end_ : next->first) - segment;
}

std::optional<std::uint16_t> DosMemory::allocate(std::uint16_t paragraphs) {
  std::uint32_t candidate = first_;
  for (auto it = blocks_.begin();; ++it) {
    const std::uint32_t runEnd = it == blocks_.end() ? end_ : it->first;
    // A request for zero paragraphs fails here for every run and ends as nullopt.
    if (runEnd >= candidate && runEnd - candidate >= paragraphs && paragraphs > 0) {
      blocks_[candidate] = Block{paragraphs, std::vector<std::uint8_t>(paragraphs * kParagraph)};
      return static_cast<std::uint16_t>(candidate);
    }
    if (it == blocks_.end()) return std::nullopt;
    candidate = it->first + it->second.paragraphs;
  }
}

std::uint16_t DosMemory::largestFree() const {
  std::uint32_t largest = 0, candidate = first_;
  for (const auto& [segment, block] : blocks_) {
    largest = std::max(largest, segment - candidate);
    candidate = segment + block.paragraphs;
  }
  largest = std::max(largest, end_ - candidate);
  return static_cast<std::uint16_t>(std::min<std::uint32_t>(largest, 0xFFFF));
}

bool DosMemory::release(std::uint16_t segment) { return blocks_.erase(segment) == 1; }

bool DosMemory::resize(std::uint16_t segment, std::uint16_t paragraphs) {
  const auto found = blocks_.find(segment);
  if (found == blocks_.end() || paragraphs == 0) return false;
  // A block of 4 paragraphs at 0x1000 with the next block at 0x1006 has a free run of 2: it can
  // grow to 6 but not to 7.
  if (paragraphs > found->second.paragraphs && freeRunFrom(segment + found->second.paragraphs) <
                                                   static_cast<std::uint32_t>(paragraphs - found->second.paragraphs))
    return false;
  found->second.paragraphs = paragraphs;
  found->second.bytes.resize(paragraphs * kParagraph);
  return true;
}

std::optional<std::uint16_t> DosMemory::blockSize(std::uint16_t segment) const {
  const auto found = blocks_.find(segment);
  if (found == blocks_.end()) return std::nullopt;
  return found->second.paragraphs;
}

std::span<std::uint8_t> DosMemory::bytes(std::uint32_t linear, std::size_t length) {
  // The block before the first one starting above the address is the sole candidate. Address
  // 0x12345 lies in paragraph 0x1234, so a block starting at 0x1234 is still found.
  auto after = blocks_.upper_bound(linear / kParagraph);
  if (after == blocks_.begin()) return {};
  auto& [segment, block] = *std::prev(after);
  const std::uint32_t start = segment * kParagraph;
  if (linear < start || linear - start + length > block.bytes.size()) return {};
  return std::span(block.bytes).subspan(linear - start, length);
}

}  // namespace kestril
