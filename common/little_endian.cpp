/*
 * Stores numbers and texts in byte layouts and reads texts back. The append functions grow the
 * vector first and then write through the fixed-offset functions, while the text functions work on
 * a field of given offset and width, padded with blanks or ended by a NUL.
 */
#include "common/little_endian.h"

#include <algorithm>
#include <cassert>

#include "common/padding.h"

namespace kestril {

void appendU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  // The new bytes must exist before putU16 runs, because it writes into a span and cannot extend
  // the vector.
  out.resize(out.size() + 2);
  putU16(out, out.size() - 2, value);
}

void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.resize(out.size() + 4);
  putU32(out, out.size() - 4, value);
}

std::string getText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
  const auto field = bytes.subspan(offset, width);
  return std::string(field.begin(), field.end());
}

void putText(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width, std::string_view text) {
  const std::string padded = blank_padded(text, width);
  std::copy(padded.begin(), padded.end(), bytes.subspan(offset, width).begin());
}

void putTerminated(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width, std::string_view text) {
  assert(width >= 1 && offset + width <= bytes.size());
  // One byte stays reserved for the NUL: with width 4, "ABCDE" stores "ABC" and one NUL, while "A"
  // is followed by three, which also clears older text.
  const std::size_t copied = std::min(text.size(), width - 1);
  std::copy_n(text.begin(), copied, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset + copied), width - copied, std::uint8_t{0});
}

std::string getTerminated(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
  assert(width >= 1 && offset + width <= bytes.size());
  return getUpToNul(bytes, offset, width - 1);
}

std::string getUpToNul(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
  const auto field = bytes.subspan(offset, width);
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return std::string(field.begin(), end);
}

}  // namespace kestril
