#pragma once
// The 48-bit money value of balances and totals, where sums of Amounts
// outgrow 32 bits.
#include <array>
#include <compare>
#include <cstdint>
#include <span>

#include "common/amount.h"

namespace kestril {

// Signed 48-bit count of cents. Arithmetic wraps modulo 2^48 as three 16-bit
// words with carries would; the value always lies in [kMin, kMax].
class WideAmount {
 public:
  static constexpr std::int64_t kMax = (std::int64_t{1} << 47) - 1;
  static constexpr std::int64_t kMin = -(std::int64_t{1} << 47);
  static constexpr std::size_t kEncodedSize = 6;

  constexpr WideAmount() = default;
  // Widening: sign-extended, exact.
  constexpr WideAmount(Amount amount) : cents_(amount) {}  // NOLINT: implicit widening is the point

  // Any integer, wrapped into the 48-bit range: its low 48 bits, sign-extended.
  [[nodiscard]] static constexpr WideAmount wrapped(std::int64_t cents) {
    WideAmount result;
    result.cents_ = static_cast<std::int64_t>(static_cast<std::uint64_t>(cents) << 16) >> 16;
    return result;
  }
  // The value held by the three words; `high` carries the sign.
  [[nodiscard]] static WideAmount from_words(std::uint16_t low, std::uint16_t middle, std::uint16_t high);
  // Reads the words low, middle, high, each little-endian.
  // REQUIRES: bytes.size() >= kEncodedSize.
  [[nodiscard]] static WideAmount decode(std::span<const std::uint8_t> bytes);

  [[nodiscard]] constexpr std::int64_t cents() const { return cents_; }
  // Words low, middle, high.
  [[nodiscard]] std::array<std::uint16_t, 3> words() const;
  // REQUIRES: bytes.size() >= kEncodedSize.
  void encode(std::span<std::uint8_t> bytes) const;

  // The value clamped to the 32-bit range.
  [[nodiscard]] Amount narrow_clamped() const;

  [[nodiscard]] WideAmount operator-() const;
  // Inline: a report adds amounts by the thousand.
  [[nodiscard]] constexpr WideAmount operator+(WideAmount other) const {
    return wrapped(
        static_cast<std::int64_t>(static_cast<std::uint64_t>(cents_) + static_cast<std::uint64_t>(other.cents_)));
  }
  [[nodiscard]] WideAmount operator-(WideAmount other) const;
  [[nodiscard]] WideAmount operator*(std::int32_t factor) const;
  WideAmount& operator+=(WideAmount other) { return *this = *this + other; }
  WideAmount& operator-=(WideAmount other) { return *this = *this - other; }

  struct Division;
  // Quotient truncated toward zero; the remainder has the sign of the value.
  // REQUIRES: divisor != 0.
  [[nodiscard]] Division divided_by(std::int32_t divisor) const;

  friend constexpr auto operator<=>(WideAmount, WideAmount) = default;
  friend constexpr bool operator==(WideAmount, WideAmount) = default;

 private:
  std::int64_t cents_ = 0;
};

struct WideAmount::Division {
  WideAmount quotient;
  std::int32_t remainder = 0;
};

}  // namespace kestril
