/*
 * Reads and writes single fields of a record held in memory, building numbers byte by byte so that
 * the host's own byte order does not matter.
 */
#include "storage/little_endian.h"

#include <algorithm>
#include <cassert>

namespace kestril::le {

void put8(std::span<std::uint8_t> bytes, std::size_t offset, std::uint8_t value) { bytes[offset] = value; }

void put16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint8_t get8(std::span<const std::uint8_t> bytes, std::size_t offset) { return bytes[offset]; }

std::uint16_t get16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  // The shift binds tighter than the or: bytes 0x34, 0x12 give 0x34 | 0x1200 = 0x1234.
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

void putTerminated(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width, std::string_view text) {
  assert(width >= 1 && offset + width <= bytes.size());
  // With width 4, "ABCDE" is cut to "ABC" and one NUL, while "A" gets three NULs, which wipe the
  // field's old text.
  const std::size_t copied = std::min(text.size(), width - 1);
  std::copy_n(text.begin(), copied, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset + copied), width - copied, std::uint8_t{0});
}

std::string getTerminated(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
  assert(width >= 1 && offset + width <= bytes.size());
  const auto field = bytes.subspan(offset, width - 1);
  // Without a NUL, end is the end of the shortened field; width 1 gives an empty string.
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return std::string(field.begin(), end);
}

}  // namespace kestril::le
