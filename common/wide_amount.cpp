/*
 * Converts 48-bit money values to and from words and bytes, and does their arithmetic.
 * Calculations run on unsigned 64-bit integers, where overflow is defined, and wrapped() then
 * brings the result back into range by sign-extending bit 47.
 */
#include "common/wide_amount.h"

#include <cassert>
#include <limits>

#include "common/little_endian.h"

namespace kestril {

namespace {

std::uint64_t as_bits(std::int64_t value) { return static_cast<std::uint64_t>(value); }

}  // namespace

WideAmount WideAmount::from_words(std::uint16_t low, std::uint16_t middle, std::uint16_t high) {
  // Three words of 0xFFFF join to 2^48 - 1, which wrapped() turns into -1.
  return wrapped(
      static_cast<std::int64_t>(std::uint64_t{low} | std::uint64_t{middle} << 16 | std::uint64_t{high} << 32));
}

WideAmount WideAmount::decode(std::span<const std::uint8_t> bytes) {
  assert(bytes.size() >= kEncodedSize);
  return from_words(getU16(bytes, 0), getU16(bytes, 2), getU16(bytes, 4));
}

std::array<std::uint16_t, 3> WideAmount::words() const {
  // The upper 16 bits merely repeat the sign, so dropping them loses nothing.
  const std::uint64_t bits = as_bits(cents_);
  return {static_cast<std::uint16_t>(bits), static_cast<std::uint16_t>(bits >> 16),
          static_cast<std::uint16_t>(bits >> 32)};
}

void WideAmount::encode(std::span<std::uint8_t> bytes) const {
  assert(bytes.size() >= kEncodedSize);
  std::size_t at = 0;
  for (std::uint16_t word : words()) {
    putU16(bytes, at, word);
    at += 2;
  }
}

Amount WideAmount::narrow_clamped() const {
  constexpr std::int64_t lowest = std::numeric_limits<Amount>::min();
  constexpr std::int64_t highest = std::numeric_limits<Amount>::max();
  if (cents_ < lowest) return static_cast<Amount>(lowest);
  if (cents_ > highest) return static_cast<Amount>(highest);
  return static_cast<Amount>(cents_);
}

// Negating kMin gives 2^47, one above kMax, which wraps back to kMin.
WideAmount WideAmount::operator-() const { return wrapped(static_cast<std::int64_t>(0 - as_bits(cents_))); }

WideAmount WideAmount::operator-(WideAmount other) const {
  return wrapped(static_cast<std::int64_t>(as_bits(cents_) - as_bits(other.cents_)));
}

// The product modulo 2^64 has the same low 48 bits as the exact product.
WideAmount WideAmount::operator*(std::int32_t factor) const {
  // A negative factor is sign-extended to 64 bits first, so -1 multiplies as 2^64 - 1 and still
  // yields the negated value.
  return wrapped(static_cast<std::int64_t>(as_bits(cents_) * as_bits(factor)));
}

WideAmount::Division WideAmount::divided_by(std::int32_t divisor) const {
  // Dividing -7 by 2 gives quotient -3 and remainder -1. The remainder is smaller in magnitude
  // than the divisor, so it fits 32 bits.
  assert(divisor != 0);
  // Both results stay in range except kMin / -1, which wraps as the 48-bit
  // arithmetic does.
  return {wrapped(cents_ / divisor), static_cast<std::int32_t>(cents_ % divisor)};
}

}  // namespace kestril
