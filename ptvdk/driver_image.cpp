/*
 * Builds the driver's resident bytes once, on first use, and maps code offsets back to routines.
 * Each table entry is a near call to a one-byte routine followed by a far return. Because routines
 * are one byte apart in the order of the enumeration, the offset alone identifies the routine.
 */
#include "ptvdk/driver_image.h"

#include <string_view>

namespace kestril::ptvdk {

namespace {

constexpr std::string_view kHeader = "26.PTVDK";  // the descriptor's name "PTVDK" is its last five
constexpr std::uint8_t kNearCall = 0xE8, kFarReturn = 0xCB, kNearReturn = 0xC3;

void putWord(std::array<std::uint8_t, kImageSize>& image, std::size_t at, std::uint16_t value) {
  image[at] = static_cast<std::uint8_t>(value & 0xFF);
  image[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::array<std::uint8_t, kImageSize> buildImage() {
  std::array<std::uint8_t, kImageSize> image{};
  for (std::size_t i = 0; i < kHeader.size(); ++i) image[i] = static_cast<std::uint8_t>(kHeader[i]);
  image[kHeader.size()] = 0;  // ends the descriptor's name
  putWord(image, kTableRoutineField, routineOffset(Routine::EntryTableOffset));
  for (int entry = 0; entry < kEntryCount; ++entry) {
    const std::size_t at = kEntryTableOffset + 4 * static_cast<std::size_t>(entry);
    image[at] = kNearCall;
    // The displacement counts from the byte after the three-byte call. Entry 0 at 40h reaches Open
    // at 234h with 234h - 43h = 1F1h.
    putWord(image, at + 1, static_cast<std::uint16_t>(routineOffset(entryRoutine(entry)) - (at + 3)));
    image[at + 3] = kFarReturn;
  }
  for (int routine = 0; routine < kRoutineCount; ++routine) image[kCodeOffset + routine] = kNearReturn;
  return image;
}

}  // namespace

std::optional<Routine> routineAt(std::uint16_t offset) {
  if (offset < kCodeOffset || offset >= kCodeOffset + kRoutineCount) return std::nullopt;
  return static_cast<Routine>(offset - kCodeOffset);
}

const std::array<std::uint8_t, kImageSize>& driverImage() {
  static const std::array<std::uint8_t, kImageSize> image = buildImage();
  return image;
}

}  // namespace kestril::ptvdk
