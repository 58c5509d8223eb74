/*
 * Keeps the contents of several files back to back in one block of DOS memory. A slot's offset is
 * not stored but summed from the counts of the used slots before it, so there are never gaps, and
 * growing one slot moves those after it. The block is held from allocate until the destructor
 * releases it.
 */
#include "install/copy_buffer.h"

#include <algorithm>

#include "platform/machine/dos_memory.h"

namespace kestril {

namespace {
constexpr std::uint32_t kParagraph = 16;
}

std::unique_ptr<CopyBuffer> CopyBuffer::allocate(DosMemory& memory) {
  // Tries the largest size first and one block less after each refusal; null is returned only when
  // even a single block is refused.
  for (int blocks = kMostCopyBlocks; blocks >= 1; --blocks) {
    const std::uint32_t bytes = static_cast<std::uint32_t>(blocks) * kCopyBlockBytes;
    // DOS hands out memory in paragraphs of 16 bytes, so the segment times 16 is the block's
    // address.
    const auto segment = memory.allocate(static_cast<std::uint16_t>(bytes / kParagraph));
    if (!segment) continue;
    return std::unique_ptr<CopyBuffer>(new CopyBuffer(memory, *segment, memory.bytes(*segment * kParagraph, bytes)));
  }
  return nullptr;
}

CopyBuffer::CopyBuffer(DosMemory& memory, std::uint16_t segment, std::span<std::uint8_t> bytes)
    : memory_(memory), segment_(segment), bytes_(bytes), readBuffer_(kCopyBlockBytes) {}

CopyBuffer::~CopyBuffer() { (void)memory_.release(segment_); }

bool CopyBuffer::hasFreeSlot() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const CopySlot& slot) { return !slot.inUse; });
}

std::optional<std::size_t> CopyBuffer::slotFor(const std::string& name, DiskClass targetClass) const {
  // A slot already holding this name for this target class comes before a free one, so its data
  // stays together. A free slot is only found here, not marked as used.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].inUse && slots_[i].name == name && slots_[i].targetClass == targetClass) return i;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (!slots_[i].inUse) return i;
  return std::nullopt;
}

std::uint32_t CopyBuffer::offsetOf(std::size_t index) const {
  std::uint32_t offset = 0;
  for (std::size_t i = 0; i < index; ++i)
    if (slots_[i].inUse) offset += slots_[i].count;
  return offset;
}

std::uint32_t CopyBuffer::usedBytes() const { return offsetOf(slots_.size()); }

std::span<const std::uint8_t> CopyBuffer::slotBytes(std::size_t index) const {
  return bytes_.subspan(offsetOf(index), slots_[index].count);
}

void CopyBuffer::append(std::size_t index, std::span<const std::uint8_t> bytes) {
  // Both values must be taken before the count changes. The slot must already be in use, and the
  // caller must make sure that the new bytes fit.
  const std::uint32_t end = offsetOf(index) + slots_[index].count, used = usedBytes();
  const auto at = bytes_.begin() + end;
  // Copying from the back keeps the overlapping move intact. With slots of 100 and 50 bytes,
  // adding 20 to the first moves bytes 100 to 149 up to 120 to 169 and puts the new ones at 100.
  // Spans taken earlier from slotBytes may no longer match their slots.
  std::copy_backward(at, bytes_.begin() + used, bytes_.begin() + used + bytes.size());
  std::copy(bytes.begin(), bytes.end(), at);
  slots_[index].count += static_cast<std::uint32_t>(bytes.size());
}

// Only the slot table is reset; the memory block is kept for the next round.
void CopyBuffer::clear() { slots_.fill(CopySlot{}); }

}  // namespace kestril
