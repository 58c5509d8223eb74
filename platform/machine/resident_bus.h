#pragma once
// The machine as resident programs see it (see machine_bus.h): the
// interrupt vectors, the BIOS data area and ROM, DOS memory blocks, the
// screen memory, the video BIOS, DOS's memory, vector and
// terminate-and-stay-resident services, the mouse driver's range, and the
// desktop kernel's interrupt, which the kernel handles itself.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/machine/dos_memory.h"
#include "platform/machine/machine_bus.h"

namespace kestril {

class Machine;

// Where the BIOS keeps what the vectors point at before anyone changes them.
inline constexpr FarAddress kBiosTimerHandler{0xF000, 0xFEA5};
inline constexpr FarAddress kBiosFontLow{0xF000, 0xFA6E};   // characters 0-127, vector 44h
inline constexpr FarAddress kBiosFontHigh{0xF000, 0xF66E};  // characters 128-255, vector 1Fh
inline constexpr std::uint8_t kTimerVector = 0x08;
inline constexpr std::uint8_t kKernelInterrupt = 0xE0;
inline constexpr std::uint16_t kScreenSegment = 0xB800;
inline constexpr std::uint16_t kModeControlPort = 0x3D8;

class ResidentBus final : public MachineBus {
 public:
  explicit ResidentBus(Machine& machine);
  ~ResidentBus() override;
  ResidentBus(const ResidentBus&) = delete;
  ResidentBus& operator=(const ResidentBus&) = delete;

  void interrupt(std::uint8_t number, CpuRegisters& registers) override;
  void farCall(FarAddress target, CpuRegisters& registers) override;
  std::span<std::uint8_t> memory(std::uint16_t segment, std::uint16_t offset, std::size_t length) override;
  std::uint8_t readByte(std::uint16_t segment, std::uint16_t offset) override;
  void writeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) override;
  void out(std::uint16_t port, std::uint8_t value) override;

  // Loads the resident program in the host file at `hostPath` and starts
  // it. Its segment when it stayed resident; nothing when the file is no
  // resident program or it ended without staying (its memory is freed).
  std::optional<std::uint16_t> loadResident(const std::string& hostPath);

  // The handler of the desktop kernel's interrupt (E0h); without one the
  // interrupt sets carry.
  void setKernelHandler(std::function<void(CpuRegisters&)> handler);

  // One timer tick: interrupt 08h through whatever its vector points at.
  void timerTick();

  FarAddress vector(std::uint8_t number) const { return vectors_[number]; }
  DosMemory& dosMemory() { return dosMemory_; }
  // The mouse driver's horizontal range (interrupt 33h, function 7).
  std::pair<int, int> mouseHorizontalRange() const { return mouseRange_; }

 private:
  struct Loaded;
  void videoBios(CpuRegisters& r);
  void dosServices(CpuRegisters& r);
  Loaded* residentAt(std::uint32_t linear);

  Machine& machine_;
  std::array<FarAddress, 256> vectors_{};
  DosMemory dosMemory_;
  std::map<std::uint16_t, std::unique_ptr<Loaded>> residents_;  // by segment
  std::optional<std::uint16_t> stayResident_;  // paragraphs to keep, asked for by the program starting now
  std::function<void(CpuRegisters&)> kernelHandler_;
  std::pair<int, int> mouseRange_{0, 639};
};

}  // namespace kestril
