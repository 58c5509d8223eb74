// The mouse pointer: the default pointer, up to three pointer regions
// with pointers of their own, showing and moving it, and drawing sections.
#include <algorithm>

#include "ptvdk/sections.h"

namespace kestril::ptvdk {

namespace {

// The record entry 1 reads at DS:SI: id, logical left, top, width and
// height (words), hot spot x and y, and the offset in DS of the image.
constexpr std::size_t kRegionRecordBytes = 13;

// Low byte first; the byte after at must also lie within the span.
std::uint16_t wordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Copies the image into the driver's own data, so the pointer does not depend on the caller's
// buffer afterwards. On failure the pointer is left unchanged.
bool readImage(DriverCall& call, std::uint16_t offset, PointerImage& pointer) {
  const auto image = call.bus.memory(call.r.ds, offset, kPointerImageBytes);
  if (image.empty()) return false;
  std::ranges::copy(image, pointer.image.begin());
  return true;
}

// Redraws the pointer after its regions or images changed.
template <typename Change>
void changePointer(DriverCall& call, Change change) {
  // The order matters: the old image is removed before the change touches the position, regions or
  // image, and the new one is drawn from the changed data. Inside a drawing section the pointer is
  // left erased.
  erasePointer(call);
  change(call.data);
  if (call.state.byte(driverstate::SectionDepth) == 0) drawPointer(call);
}

}  // namespace

void addRegion(DriverCall& call) {
  if (call.data.regions.size() >= kMostRegions) return call.refuse();
  const auto record = call.bus.memory(call.r.ds, call.r.si, kRegionRecordBytes);
  if (record.empty()) return call.refuse();
  PointerRegion region;
  region.id = record[0];
  // Converted once, when the region is added. The region is kept in device pixels, so later
  // changes to the logical coordinates do not move it.
  const auto rect = call.coordinates().toDevice(
      static_cast<std::int16_t>(wordAt(record, 1)), static_cast<std::int16_t>(wordAt(record, 3)),
      static_cast<std::int16_t>(wordAt(record, 5)), static_cast<std::int16_t>(wordAt(record, 7)));
  if (!rect) return call.refuse();
  region.rect = *rect;
  region.pointer.hotX = record[9];
  region.pointer.hotY = record[10];
  // The last check. Nothing has been changed up to here, so a refusal leaves the regions and the
  // pointer on the screen as they were.
  if (!readImage(call, wordAt(record, 11), region.pointer)) return call.refuse();
  changePointer(call, [&](DriverData& data) { data.regions.push_back(region); });
  call.succeed(static_cast<std::uint16_t>(call.data.regions.size()));
}

void setDefaultPointer(DriverCall& call) {
  PointerImage pointer;
  pointer.hotX = call.r.cl();
  pointer.hotY = call.r.dl();
  if (!readImage(call, call.r.si, pointer)) return call.refuse();
  changePointer(call, [&](DriverData& data) { data.defaultPointer = pointer; });
  call.succeed();
}

void removeRegions(DriverCall& call) {
  changePointer(call, [](DriverData& data) { data.regions.clear(); });
  call.succeed();
}

void removeRegion(DriverCall& call) {
  const std::uint8_t id = call.r.al();
  changePointer(call, [id](DriverData& data) {
    // Ids are not checked for duplicates when added, so with two alike the one added first goes.
    // An unknown id removes nothing and still succeeds.
    const auto found = std::ranges::find(data.regions, id, &PointerRegion::id);
    if (found != data.regions.end()) data.regions.erase(found);
  });
  // The number of regions left; the same number as before means the id was not found.
  call.succeed(static_cast<std::uint16_t>(call.data.regions.size()));
}

void regionsOff(DriverCall& call) {
  changePointer(call, [](DriverData& data) { data.regionsOn = false; });
  call.succeed();
}

void regionsOn(DriverCall& call) {
  changePointer(call, [](DriverData& data) { data.regionsOn = true; });
  call.succeed();
}

void showPointer(DriverCall& call) {
  // A plain switch, not a counter: one hidePointer undoes several calls of this.
  changePointer(call, [](DriverData& data) { data.pointerWanted = true; });
  call.succeed();
}

void hidePointer(DriverCall& call) {
  changePointer(call, [](DriverData& data) { data.pointerWanted = false; });
  call.succeed();
}

void movePointer(DriverCall& call) {
  // Signed and stored without limits, so FFFFh becomes -1 and the hot spot may lie off the screen.
  const auto x = static_cast<std::int16_t>(call.r.cx), y = static_cast<std::int16_t>(call.r.dx);
  changePointer(call, [x, y](DriverData& data) {
    data.pointerX = x;
    data.pointerY = y;
  });
  call.succeed();
}

// Runs as a plain routine, so the section begun here is the caller's own; closeSection ends it.
void openSection(DriverCall& call) {
  beginSection(call);
  call.succeed();
}

void closeSection(DriverCall& call) {
  endSection(call);
  call.succeed();
}

}  // namespace kestril::ptvdk
