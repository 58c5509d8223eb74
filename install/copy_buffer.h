#pragma once
// The copy buffer: far memory of up to 32 blocks of 4,096 bytes holding the
// bytes of up to four files on their way from the source to the target,
// one after another in slot order, and a read buffer of 4,096 bytes.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "install/disk_class.h"
#include "platform/machine/dos_types.h"

namespace kestril {

class DosMemory;

inline constexpr std::uint32_t kCopyBlockBytes = 4096;
inline constexpr int kMostCopyBlocks = 32;
inline constexpr std::size_t kCopySlots = 4;

struct CopySlot {
  bool inUse = false;
  std::string name;  // the target path, upper case
  DiskClass targetClass = DiskClass::NotCopied;
  std::uint32_t count = 0;      // the file's bytes held in the buffer
  FileStamp stamp;              // the source file's DOS date and time
  std::uint32_t firstByte = 0;  // where in the file the slot's bytes begin
  bool holdsEnd = false;        // the file was read to its end into this slot
};

class CopyBuffer {
 public:
  // The largest buffer, from 32 blocks down to 1, that `memory` gives as
  // one piece; nothing when not even one block can be had.
  static std::unique_ptr<CopyBuffer> allocate(DosMemory& memory);
  ~CopyBuffer();  // gives the far memory back
  CopyBuffer(const CopyBuffer&) = delete;
  CopyBuffer& operator=(const CopyBuffer&) = delete;

  std::uint32_t size() const { return static_cast<std::uint32_t>(bytes_.size()); }
  std::uint32_t freeBytes() const { return size() - usedBytes(); }
  std::span<std::uint8_t> readBuffer() { return readBuffer_; }

  std::array<CopySlot, kCopySlots>& slots() { return slots_; }
  bool hasFreeSlot() const;
  // The used slot holding `name` for `targetClass`, else the first free one.
  std::optional<std::size_t> slotFor(const std::string& name, DiskClass targetClass) const;
  // The bytes slot `index` holds, which lie behind those of the slots before it.
  std::span<const std::uint8_t> slotBytes(std::size_t index) const;
  // Appends to the slot's bytes, moving those of later slots up.
  // REQUIRES: the slot is in use and `bytes` fits into the free bytes.
  void append(std::size_t index, std::span<const std::uint8_t> bytes);
  // Every slot free, the whole buffer free.
  void clear();

 private:
  CopyBuffer(DosMemory& memory, std::uint16_t segment, std::span<std::uint8_t> bytes);
  std::uint32_t usedBytes() const;
  std::uint32_t offsetOf(std::size_t index) const;

  DosMemory& memory_;
  std::uint16_t segment_;
  std::span<std::uint8_t> bytes_;  // the far memory block
  std::vector<std::uint8_t> readBuffer_;
  std::array<CopySlot, kCopySlots> slots_;
};

}  // namespace kestril
