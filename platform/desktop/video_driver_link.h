#pragma once
// The desktop kernel's side of a loaded video driver: the driver
// registered itself (interrupt E0h, AX = 01FFh, ES:BX its descriptor) while
// it started, and the kernel calls its entries with ES addressing the
// kernel's driver state block. Records the kernel passes (DS:SI) are
// placed in a block of its own first.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/desktop/video_driver_state.h"
#include "platform/machine/machine_bus.h"

namespace kestril {

class Machine;
class ResidentBus;

class VideoDriverLink {
 public:
  // Loads the resident program in the host file and takes its
  // registration; nothing when the file holds no program that registers
  // as a video driver.
  static std::unique_ptr<VideoDriverLink> load(Machine& machine, const std::string& hostPath);
  ~VideoDriverLink();
  VideoDriverLink(const VideoDriverLink&) = delete;
  VideoDriverLink& operator=(const VideoDriverLink&) = delete;

  // The name in the driver's descriptor ("PTVDK").
  const std::string& name() const { return name_; }
  FarAddress entryTable() const { return {driverSegment_, tableOffset_}; }

  // Calls entry `entry` with `registers`, ES set to the state block.
  CpuRegisters call(int entry, CpuRegisters registers);
  // The same with `record` placed in the kernel's record block and DS:SI
  // pointing at it; `record` gets the block's bytes back afterwards.
  CpuRegisters callWithRecord(int entry, CpuRegisters registers, std::span<std::uint8_t> record);

  driverstate::View state();
  ResidentBus& bus() { return bus_; }

  // Fills the state block for a screen of `width` x 200 pixels that shows
  // the desktop's 8000 x 5500 logical units: the palette table, the window
  // and text area over the whole screen, the scales, the colours 0 on 3,
  // solid lines of width 1 in colour 3.
  void prepareState(int width);

 private:
  explicit VideoDriverLink(ResidentBus& bus);
  void registerDriver(CpuRegisters& registers);

  ResidentBus& bus_;
  std::uint16_t stateSegment_ = 0, paletteSegment_ = 0, recordSegment_ = 0;
  std::uint16_t driverSegment_ = 0, tableOffset_ = 0;
  std::string name_;
};

}  // namespace kestril
