#pragma once
// The 16-bit little-endian words of the files the reminder reads.
#include <cstddef>
#include <cstdint>
#include <span>

namespace kestril::duewatch {

// REQUIRES: offset + 2 <= bytes.size().
[[nodiscard]] inline std::uint16_t wordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

}  // namespace kestril::duewatch
