/*
 * Turns a call at an entry offset into a run of the matching routine. run looks up the routine's
 * kind, builds a DriverCall over state block and screen, and brackets drawing routines with
 * beginSection and endSection. The driver data outlives the call; the views are made anew each
 * time.
 */
#include "ptvdk/video_driver.h"

#include "ptvdk/driver_image.h"
#include "ptvdk/sections.h"

namespace kestril::ptvdk {

namespace {

constexpr std::uint16_t kScreenSegment = 0xB800;
constexpr std::uint8_t kRedrawDelay = 5;

}  // namespace

std::span<const std::uint8_t> VideoDriver::image() const { return driverImage(); }

std::uint16_t VideoDriver::startOffset() const { return routineOffset(Routine::Start); }

bool VideoDriver::run(MachineBus& bus, std::uint16_t segment, std::uint16_t offset, CpuRegisters& r) {
  // False tells the caller that no routine starts at this offset.
  const auto routine = routineAt(offset);
  if (!routine) return false;
  const RoutineSpec& spec = routineSpec(*routine);
  // Machine routines use the segment stored in data_, not ES, and run even if no valid block is
  // there.
  const std::uint16_t stateSegment = spec.kind == RoutineKind::Machine ? data_.stateSegment : r.es;
  DriverCall call{bus,
                  r,
                  data_,
                  segment,
                  driverstate::View(bus.memory(stateSegment, 0, driverstate::Size)),
                  ScreenMemory(bus.memory(kScreenSegment, 0, kScreenBytes), data_.mode == 0x09 ? 2 : 1)};
  if (spec.kind != RoutineKind::Machine && !call.state.valid()) {
    call.refuse();
    return true;
  }
  if (spec.kind != RoutineKind::Drawing) {
    spec.function(call);
    return true;
  }
  beginSection(call);
  spec.function(call);
  endSection(call);
  call.state.setByte(driverstate::RedrawCountdown, kRedrawDelay);
  return true;
}

}  // namespace kestril::ptvdk
