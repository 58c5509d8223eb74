#pragma once
// PTVDK.RES, the compact video driver: a resident program whose entry
// table the desktop kernel calls with ES addressing its driver state
// block. Every routine reaches the machine through the bus alone.
#include <span>

#include "platform/machine/machine_bus.h"
#include "ptvdk/driver_call.h"

namespace kestril::ptvdk {

class VideoDriver final : public ResidentProgram {
 public:
  std::span<const std::uint8_t> image() const override;
  std::uint16_t startOffset() const override;
  // Runs the routine at `offset`. A routine that needs the state block
  // refuses (AX = FFFFh, carry) when ES addresses no block of that size;
  // a drawing routine runs inside a drawing section.
  bool run(MachineBus& bus, std::uint16_t segment, std::uint16_t offset, CpuRegisters& registers) override;

  const DriverData& data() const { return data_; }

 private:
  DriverData data_;
};

}  // namespace kestril::ptvdk
