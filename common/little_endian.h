#pragma once
// Numbers and texts at their offsets in the bytes of on-disk layouts:
// numbers little-endian, texts either NUL-terminated or blank-padded in
// fixed-width fields.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestril {

// REQUIRES (get and put): the field lies inside `bytes`. On a
// little-endian host a field is copied as it stands, which compiles to one
// load or store; elsewhere it is assembled byte by byte.
template <typename Unsigned>
[[nodiscard]] inline Unsigned getLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
  Unsigned value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, bytes.data() + offset, sizeof value);
  } else {
    for (std::size_t i = sizeof value; i-- > 0;) value = static_cast<Unsigned>(value << 8 | bytes[offset + i]);
  }
  return value;
}
template <typename Unsigned>
inline void putLittleEndian(std::span<std::uint8_t> bytes, std::size_t offset, Unsigned value) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
  } else {
    for (std::size_t i = 0; i < sizeof value; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

[[nodiscard]] inline std::uint8_t getU8(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return bytes[offset];
}
[[nodiscard]] inline std::uint16_t getU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return getLittleEndian<std::uint16_t>(bytes, offset);
}
[[nodiscard]] inline std::uint32_t getU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return getLittleEndian<std::uint32_t>(bytes, offset);
}
[[nodiscard]] inline std::int16_t getI16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::int16_t>(getU16(bytes, offset));
}
[[nodiscard]] inline std::int32_t getI32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::int32_t>(getU32(bytes, offset));
}

inline void putU8(std::span<std::uint8_t> bytes, std::size_t offset, std::uint8_t value) { bytes[offset] = value; }
inline void putU16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  putLittleEndian(bytes, offset, value);
}
inline void putU32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
  putLittleEndian(bytes, offset, value);
}
inline void putI16(std::span<std::uint8_t> bytes, std::size_t offset, std::int16_t value) {
  putU16(bytes, offset, static_cast<std::uint16_t>(value));
}
inline void putI32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
  putU32(bytes, offset, static_cast<std::uint32_t>(value));
}

// Append the value's bytes to the end of `out`.
void appendU16(std::vector<std::uint8_t>& out, std::uint16_t value);
void appendU32(std::vector<std::uint8_t>& out, std::uint32_t value);

// The text of a blank-padded field, trailing blanks kept.
[[nodiscard]] std::string getText(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width);
// Copies `text` (cut to `width`) into the field and blank-fills the rest.
void putText(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width, std::string_view text);

// Writes at most width - 1 characters of `text` and fills the rest of the
// field with NULs, so the field always holds its terminator.
// REQUIRES: width >= 1.
void putTerminated(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t width, std::string_view text);
// The text up to the first NUL, at most width - 1 characters (a field
// without terminator is read as if its last byte were one).
// REQUIRES: width >= 1.
[[nodiscard]] std::string getTerminated(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width);
// The text up to the first NUL of the field, or all `width` bytes of a
// field that holds none.
[[nodiscard]] std::string getUpToNul(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width);

}  // namespace kestril
