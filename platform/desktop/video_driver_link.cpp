/*
 * Loads a resident video driver into the machine and calls its entries by far call. load reserves
 * three blocks of DOS memory, installs the kernel handler and starts the program, whose
 * registration arrives through that handler and fills in the table address that call needs.
 * callWithRecord goes through call, and prepareState writes the state block before calling the
 * driver itself. The link owns the blocks and the handler, and its destructor gives both up.
 */
#include "platform/desktop/video_driver_link.h"

#include <algorithm>

#include "platform/machine/geometry.h"
#include "platform/machine/machine.h"
#include "platform/machine/resident_bus.h"

namespace kestril {

namespace {

constexpr std::uint16_t kRegisterDriver = 0x01FF;
constexpr std::size_t kDescriptorName = 0, kTableRoutine = 8, kProgramSegment = 32, kMostName = 8;
constexpr std::uint16_t kRecordBlockBytes = 4096;
constexpr int kEntrySetColours = 81, kEntrySetLineAttributes = 83, kEntryReset = 50;

// Rounds up to whole 16-byte paragraphs: the 96-byte state block takes 6, and 97 bytes would take
// 7.
constexpr std::uint16_t paragraphs(std::size_t bytes) { return static_cast<std::uint16_t>((bytes + 15) / 16); }

// Low byte first. The cast makes the second offset wrap to 0 after FFFFh, so both bytes come from
// the same segment.
std::uint16_t wordAt(MachineBus& bus, std::uint16_t segment, std::uint16_t offset) {
  return static_cast<std::uint16_t>(bus.readByte(segment, offset) |
                                    bus.readByte(segment, static_cast<std::uint16_t>(offset + 1)) << 8);
}

}  // namespace

VideoDriverLink::VideoDriverLink(ResidentBus& bus) : bus_(bus) {}

VideoDriverLink::~VideoDriverLink() {
  // The handler holds a raw pointer to this object, so it has to go before the object does.
  // Segments still 0 were not allocated and are skipped.
  bus_.setKernelHandler(nullptr);
  for (const std::uint16_t segment : {stateSegment_, paletteSegment_, recordSegment_})
    if (segment) bus_.dosMemory().release(segment);
}

std::unique_ptr<VideoDriverLink> VideoDriverLink::load(Machine& machine, const std::string& hostPath) {
  ResidentBus& bus = machine.residentBus();
  std::unique_ptr<VideoDriverLink> link(new VideoDriverLink(bus));
  DosMemory& memory = bus.dosMemory();
  const auto state = memory.allocate(paragraphs(driverstate::Size));
  const auto palette = memory.allocate(paragraphs(driverstate::PaletteSegmentBytes));
  const auto records = memory.allocate(paragraphs(kRecordBlockBytes));
  // The segments are stored before the check so that a partial failure frees, through the
  // destructor, whichever blocks were obtained.
  link->stateSegment_ = state.value_or(0);
  link->paletteSegment_ = palette.value_or(0);
  link->recordSegment_ = records.value_or(0);
  if (!state || !palette || !records) return nullptr;
  // The handler must be in place before loadResident, because the driver registers while it
  // starts. The raw pointer stays good when the unique_ptr is returned, as the object itself does
  // not move.
  bus.setKernelHandler([raw = link.get()](CpuRegisters& r) { raw->registerDriver(r); });
  // A table offset still at 0 means that no registration succeeded.
  if (!bus.loadResident(hostPath) || link->tableOffset_ == 0) return nullptr;
  return link;
}

// Answers with carry clear and AX = 0 on success, carry set on refusal. The members are assigned
// only after all checks, so a refused registration leaves tableOffset_ as it was.
void VideoDriverLink::registerDriver(CpuRegisters& r) {
  if (r.ax != kRegisterDriver) {
    r.carry = true;
    return;
  }
  std::string name;
  // A name that fills all eight bytes needs no terminating zero.
  for (std::uint16_t i = 0; i < kMostName; ++i) {
    const std::uint8_t c = bus_.readByte(r.es, static_cast<std::uint16_t>(r.bx + kDescriptorName + i));
    if (c == 0) break;
    name += static_cast<char>(c);
  }
  const std::uint16_t routine = wordAt(bus_, r.es, static_cast<std::uint16_t>(r.bx + kTableRoutine));
  const std::uint16_t segment = wordAt(bus_, r.es, static_cast<std::uint16_t>(r.bx + kProgramSegment));
  // The driver's own routine is called, in the segment its descriptor gives, and returns the
  // offset of the entry table in BX.
  CpuRegisters asked;
  bus_.farCall({segment, routine}, asked);
  if (asked.carry || name.empty()) {
    r.carry = true;
    return;
  }
  name_ = name;
  driverSegment_ = segment;
  tableOffset_ = asked.bx;
  r.ax = 0;
  r.carry = false;
}

// Slots are 4 bytes apart, so entry 50 is at table offset 200. The call lands on the slot itself,
// not on an address read from it, so a slot must hold code.
CpuRegisters VideoDriverLink::call(int entry, CpuRegisters registers) {
  registers.es = stateSegment_;
  bus_.farCall({driverSegment_, static_cast<std::uint16_t>(tableOffset_ + 4 * entry)}, registers);
  return registers;
}

CpuRegisters VideoDriverLink::callWithRecord(int entry, CpuRegisters registers, std::span<std::uint8_t> record) {
  // Bytes beyond the 4096 of the block are not passed to the driver and keep their old values in
  // the record.
  const std::size_t length = std::min<std::size_t>(record.size(), kRecordBlockBytes);
  const auto block = bus_.memory(recordSegment_, 0, length);
  std::copy_n(record.begin(), length, block.begin());
  registers.ds = recordSegment_;
  registers.si = 0;
  const CpuRegisters result = call(entry, registers);
  std::copy_n(block.begin(), length, record.begin());
  return result;
}

driverstate::View VideoDriverLink::state() {
  return driverstate::View(bus_.memory(stateSegment_, 0, driverstate::Size));
}

// The fields are filled in first because the three driver calls at the end receive this block in
// ES.
void VideoDriverLink::prepareState(int width) {
  using namespace driverstate;
  View s = state();
  s.setWord(PaletteSegment, paletteSegment_);
  s.setWord(WindowLeft, 0);
  s.setWord(WindowTop, 0);
  s.setWord(WindowWidth, static_cast<std::uint16_t>(width));
  s.setWord(WindowHeight, 200);
  // 100 units to an 8-pixel column, 220 to an 8-pixel line.
  const auto axis = [&s](std::size_t base, std::uint16_t numerator, std::uint16_t denominator, std::uint16_t extent) {
    s.setWord(base + Numerator, numerator);
    s.setWord(base + Denominator, denominator);
    s.setDoubleWord(base + Rounding, 0);
    s.setWord(base + ScrollOffset, 0);
    s.setWord(base + WindowOrigin, 0);
    s.setWord(base + Extent, extent);
  };
  axis(XAxis, static_cast<std::uint16_t>(width / kScreenColumns), kUnitsPerColumn, static_cast<std::uint16_t>(width));
  axis(YAxis, 8, kUnitsPerRow, 200);
  // The text area is in logical units, unlike the window above, which is in pixels.
  s.setWord(TextLeft, 0);
  s.setWord(TextRight, kScreenWidthUnits);
  s.setWord(TextBottom, kScreenHeightUnits);
  s.setWord(TextOrigin, 0);
  (void)call(kEntrySetColours, {.ax = CpuRegisters::word(3, 0)});
  (void)call(kEntrySetLineAttributes, {.ax = CpuRegisters::word(1, 0), .bx = CpuRegisters::word(0xFE, 3)});
  (void)call(kEntryReset, {});
}

}  // namespace kestril
