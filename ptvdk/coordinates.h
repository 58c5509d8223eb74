#pragma once
// Logical coordinates to device pixels and back, per axis, with the scale,
// rounding, scroll offset, window origin and extent of the state block:
// device = floor((logical x numerator + rounding) / denominator) - offset + origin.
#include <cstdint>
#include <optional>

#include "platform/desktop/video_driver_state.h"
#include "ptvdk/screen_memory.h"

namespace kestril::ptvdk {

enum class Axis : std::uint8_t { X, Y };

class Coordinates {
 public:
  explicit Coordinates(const driverstate::View& state) : state_(state) {}

  // Nothing while the axis's denominator is 0.
  std::optional<std::int32_t> toDevice(Axis axis, std::int32_t logical) const;
  // A device coordinate taken back: the window origin subtracted, the
  // scroll offset added, wrapped into the extent (when it is not 0).
  std::int32_t takeBack(Axis axis, std::int32_t device) const;
  // The device length of a logical distance (the scale alone).
  std::optional<std::int32_t> distance(Axis axis, std::int32_t logical) const;
  // A logical rectangle (left, top, width, height) in device pixels; an
  // empty one for a width or height of 0 or less; nothing while a scale
  // is undefined.
  std::optional<DeviceRect> toDevice(std::int16_t left, std::int16_t top, std::int16_t width,
                                     std::int16_t height) const;

 private:
  std::size_t base(Axis axis) const { return axis == Axis::X ? driverstate::XAxis : driverstate::YAxis; }
  const driverstate::View& state_;
};

// A 32-bit coordinate as a 16-bit register value, saturated.
std::uint16_t toRegister(std::int32_t value);

}  // namespace kestril::ptvdk
