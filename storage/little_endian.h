#pragma once
// The fields of on-disk records, read and written at their offsets:
// numbers little-endian, texts NUL-terminated in fixed-width fields.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kestril::le {

// REQUIRES (all): the field lies inside `bytes`.
void put8(std::span<std::uint8_t> bytes, std::size_t offset, std::uint8_t value);
void put16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value);
[[nodiscard]] std::uint8_t get8(std::span<const std::uint8_t> bytes, std::size_t offset);
[[nodiscard]] std::uint16_t get16(std::span<const std::uint8_t> bytes, std::size_t offset);

// Writes at most width - 1 characters of `text` and fills the rest of the
// field with NULs, so the field always holds its terminator.
// REQUIRES: width >= 1.
void putTerminated(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width, std::string_view text);
// The text up to the first NUL, at most width - 1 characters (a field
// without terminator is read as if its last byte were one).
[[nodiscard]] std::string getTerminated(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width);

}  // namespace kestril::le
