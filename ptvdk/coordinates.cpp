/*
 * Converts between logical and device coordinates with the values the state block holds at the
 * time of each call. The forward way scales, then applies scroll offset and window origin; the way
 * back undoes only those two and wraps into the extent. A denominator of 0 yields nothing, which
 * the rectangle form passes on. Sums run in 64 bits and are narrowed at the end.
 */
#include "ptvdk/coordinates.h"

#include <algorithm>

namespace kestril::ptvdk {

namespace {

// Division in C++ cuts towards zero, which would give the values on both sides of 0 the same
// pixel. For -7 / 2 the quotient is -3 with a remainder, so the result is -4.
std::int64_t floorDivide(std::int64_t value, std::int64_t by) {
  const std::int64_t quotient = value / by;
  return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

// Half the 32-bit range leaves callers room to add a 16-bit step without overflow.
std::int32_t saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN / 2, INT32_MAX / 2));
}

}  // namespace

std::optional<std::int32_t> Coordinates::toDevice(Axis axis, std::int32_t logical) const {
  using namespace driverstate;
  const std::size_t at = base(axis);
  const std::int64_t denominator = state_.word(at + Denominator);
  if (denominator == 0) return std::nullopt;
  const std::int64_t scaled = static_cast<std::int64_t>(logical) * state_.word(at + Numerator) +
                              static_cast<std::int32_t>(state_.doubleWord(at + Rounding));
  // Logical 5 with numerator 3, rounding 1 and denominator 2 scales to 8; offset 4 and origin 10
  // make it 14.
  return saturate(floorDivide(scaled, denominator) - state_.signedWord(at + ScrollOffset) +
                  state_.signedWord(at + WindowOrigin));
}

std::int32_t Coordinates::takeBack(Axis axis, std::int32_t device) const {
  using namespace driverstate;
  const std::size_t at = base(axis);
  const std::int64_t back =
      static_cast<std::int64_t>(device) - state_.signedWord(at + WindowOrigin) + state_.signedWord(at + ScrollOffset);
  const std::int64_t extent = state_.word(at + Extent);
  if (extent == 0) return saturate(back);
  // The remainder of a negative value is negative, so the extent is added once more: -3 in an
  // extent of 200 becomes 197.
  return static_cast<std::int32_t>(((back % extent) + extent) % extent);
}

std::optional<std::int32_t> Coordinates::distance(Axis axis, std::int32_t logical) const {
  using namespace driverstate;
  const std::size_t at = base(axis);
  const std::int64_t denominator = state_.word(at + Denominator);
  if (denominator == 0) return std::nullopt;
  return saturate(floorDivide(static_cast<std::int64_t>(logical) * state_.word(at + Numerator), denominator));
}

std::optional<DeviceRect> Coordinates::toDevice(std::int16_t left, std::int16_t top, std::int16_t width,
                                                std::int16_t height) const {
  const auto x0 = toDevice(Axis::X, left), y0 = toDevice(Axis::Y, top);
  // The far edges are converted as points, not as a scaled width, so that adjoining rectangles
  // share an edge.
  const auto x1 = toDevice(Axis::X, left + width), y1 = toDevice(Axis::Y, top + height);
  if (!x0 || !y0 || !x1 || !y1) return std::nullopt;
  if (width <= 0 || height <= 0) return DeviceRect{};
  return DeviceRect{*x0, *y0, *x1, *y1};
}

std::uint16_t toRegister(std::int32_t value) {
  return static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX)));
}

}  // namespace kestril::ptvdk
