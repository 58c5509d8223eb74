#pragma once
// The resident image of the driver as DOS loads it: the header
// "26.PTVDK", the driver descriptor that starts at byte 3 with the name
// "PTVDK" and a zero, the entry table of 123 entries of 4 bytes (each a
// near call to its routine and a far return), and one byte of code per
// routine (a near return) that the near calls reach.
#include <array>
#include <cstdint>
#include <optional>

#include "ptvdk/routines.h"

namespace kestril::ptvdk {

inline constexpr std::size_t kDescriptorOffset = 3;
inline constexpr std::size_t kTableRoutineField = kDescriptorOffset + 8;     // word: the routine naming the table
inline constexpr std::size_t kProgramSegmentField = kDescriptorOffset + 32;  // word: filled at start
inline constexpr std::uint16_t kEntryTableOffset = 0x40;
inline constexpr std::uint16_t kCodeOffset = 0x230;
inline constexpr std::size_t kImageSize = (kCodeOffset + kRoutineCount + 15) / 16 * 16;

// Where a routine's code starts in the image.
constexpr std::uint16_t routineOffset(Routine routine) {
  return static_cast<std::uint16_t>(kCodeOffset + static_cast<int>(routine));
}
// The routine whose code starts at `offset`; nothing for any other offset.
std::optional<Routine> routineAt(std::uint16_t offset);

const std::array<std::uint8_t, kImageSize>& driverImage();

}  // namespace kestril::ptvdk
