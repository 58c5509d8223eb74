/*
 * Reads and writes 16-bit words and 32-bit amounts in a byte span, low byte first whatever the
 * machine's own order. Amounts are built from two words, so the bounds asserts of the word
 * functions cover them too.
 */
#include "storage/memorized_list_format.h"

#include <cassert>

namespace kestril::kml {

std::uint16_t load_u16(std::span<const std::uint8_t> bytes, std::size_t at) {
  assert(at + 2 <= bytes.size());
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

void store_u16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
  assert(at + 2 <= bytes.size());
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

Amount load_amount(std::span<const std::uint8_t> bytes, std::size_t at) {
  const std::uint32_t low = load_u16(bytes, at);
  const std::uint32_t high = load_u16(bytes, at + 2);
  return static_cast<Amount>(high << 16 | low);
}

void store_amount(std::span<std::uint8_t> bytes, std::size_t at, Amount value) {
  // Split as unsigned, so a negative amount keeps its bits: -2 is stored as FE FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  store_u16(bytes, at, static_cast<std::uint16_t>(bits));
  store_u16(bytes, at + 2, static_cast<std::uint16_t>(bits >> 16));
}

}  // namespace kestril::kml
