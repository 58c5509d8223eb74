// Start, open, close, the video mode and the timer hook.
#include "ptvdk/driver_image.h"
#include "ptvdk/sections.h"

namespace kestril::ptvdk {

namespace {

using namespace driverstate;

constexpr std::uint16_t kWorkAreaParagraphs = 6048 / 16;
constexpr std::uint16_t kVideoBufferParagraphs = 1024;  // 16 KB
constexpr std::uint16_t kBiosData = 0x0040;
constexpr std::uint16_t kMemorySizeWord = 0x13, kScreenKeptWord = 0x15, kModeControlCopy = 0x65;
constexpr std::uint16_t kModeControlPort = 0x3D8;
constexpr std::uint8_t kModeControlBits = 0x07;
constexpr std::uint8_t kTimerVector = 0x08, kFontLowVector = 0x44, kFontHighVector = 0x1F;
constexpr std::uint16_t kRegisterDriver = 0x01FF;

std::uint16_t biosWord(MachineBus& bus, std::uint16_t offset) {
  return static_cast<std::uint16_t>(bus.readByte(kBiosData, offset) | bus.readByte(kBiosData, offset + 1) << 8);
}

// The registers are passed by value, so the caller's own stay as they were and the answer is the
// returned copy, carry included.
CpuRegisters dos(MachineBus& bus, CpuRegisters r) {
  bus.interrupt(0x21, r);
  return r;
}

FarAddress getVector(MachineBus& bus, std::uint8_t number) {
  const CpuRegisters r = dos(bus, {.ax = CpuRegisters::word(0x35, number)});
  return {r.es, r.bx};
}

void setVector(MachineBus& bus, std::uint8_t number, FarAddress handler) {
  (void)dos(bus, {.ax = CpuRegisters::word(0x25, number), .dx = handler.offset, .ds = handler.segment});
}

std::optional<std::uint16_t> allocate(MachineBus& bus, std::uint16_t paragraphs) {
  const CpuRegisters r = dos(bus, {.ax = 0x4800, .bx = paragraphs});
  if (r.carry) return std::nullopt;
  return r.ax;
}

void release(MachineBus& bus, std::uint16_t segment) { (void)dos(bus, {.ax = 0x4900, .es = segment}); }

// Sets the bits in the BIOS's copy and sends the same value to the port, so the two agree and the
// other bits are kept. It follows each switch into a driver mode, because the BIOS programs this
// register when it sets a mode.
void setModeControlBits(MachineBus& bus) {
  const auto bits = static_cast<std::uint8_t>(bus.readByte(kBiosData, kModeControlCopy) | kModeControlBits);
  bus.writeByte(kBiosData, kModeControlCopy, bits);
  bus.out(kModeControlPort, bits);
}

void setBiosMode(MachineBus& bus, std::uint8_t mode) {
  CpuRegisters r{.ax = mode};
  bus.interrupt(0x10, r);
}

// The top 16 KB of memory hold the screen: unless the BIOS keeps them
// apart already, they are taken from DOS, by allocating everything below
// them first.
bool reserveVideoBuffer(DriverCall& call) {
  const std::uint16_t memoryKb = biosWord(call.bus, kMemorySizeWord);
  // In these cases nothing is taken from DOS and videoBuffer stays 0, which closeDriver reads as
  // nothing to release.
  if (memoryKb == 640 || biosWord(call.bus, kScreenKeptWord) == memoryKb + 64) return true;
  // A request for FFFFh paragraphs is meant to fail: DOS then reports the size of the largest free
  // block in BX.
  const CpuRegisters probe = dos(call.bus, {.ax = 0x4800, .bx = 0xFFFF});
  if (probe.bx <= kVideoBufferParagraphs + 1) return false;
  // The extra paragraph is the header DOS puts before the second block. With 5000 paragraphs free,
  // 3975 go below, 1 to the header and 1024 to the buffer at the top.
  const auto below = allocate(call.bus, static_cast<std::uint16_t>(probe.bx - kVideoBufferParagraphs - 1));
  if (!below) return false;
  const auto buffer = allocate(call.bus, kVideoBufferParagraphs);
  // The lower block only pushed the buffer to the top, so it goes back whether or not the buffer
  // was obtained.
  release(call.bus, *below);
  if (!buffer) return false;
  call.data.videoBuffer = *buffer;
  return true;
}

}  // namespace

void start(DriverCall& call) {
  call.bus.writeByte(call.segment, kProgramSegmentField, static_cast<std::uint8_t>(call.segment & 0xFF));
  call.bus.writeByte(call.segment, kProgramSegmentField + 1, static_cast<std::uint8_t>(call.segment >> 8));
  CpuRegisters registration{.ax = kRegisterDriver, .bx = kDescriptorOffset, .es = call.segment};
  call.bus.interrupt(0xE0, registration);
  // The image size is rounded up to a multiple of 16, so this division loses nothing and the whole
  // image stays resident.
  constexpr auto kKeep = static_cast<std::uint16_t>(kImageSize / 16);
  (void)dos(call.bus, {.ax = 0x3100, .dx = kKeep});
}

// Answers in BX alone; AX and carry are left as they were.
void entryTableOffset(DriverCall& call) { call.r.bx = kEntryTableOffset; }

void unsupported(DriverCall& call) { call.refuse(); }

void openDriver(DriverCall& call) {
  DriverData& data = call.data;
  // A second open must not run the rest: it would save the driver's own hook as the old timer
  // vector, and timerTick would then call itself.
  if (data.open) return call.succeed();
  CpuRegisters mode{.ax = 0x0F00};
  // Asked before the mode changes, so that closeDriver can return to the mode the caller had.
  call.bus.interrupt(0x10, mode);
  const auto workArea = allocate(call.bus, kWorkAreaParagraphs);
  if (!workArea) return call.refuse();
  data.workArea = *workArea;
  // The last step that can fail. The work area is given back, and the mode and vectors have not
  // been touched yet.
  if (!reserveVideoBuffer(call)) {
    release(call.bus, data.workArea);
    data.workArea = 0;
    return call.refuse();
  }
  data.savedMode = mode.al();
  data.mode = 0x0A;
  setBiosMode(call.bus, data.mode);
  setModeControlBits(call.bus);
  // Saved before the hook goes in, because timerTick calls the saved address even while open is
  // still false.
  data.savedTimer = getVector(call.bus, kTimerVector);
  setVector(call.bus, kTimerVector, {call.segment, routineOffset(Routine::TimerTick)});
  data.savedFontLow = getVector(call.bus, kFontLowVector);
  data.savedFontHigh = getVector(call.bus, kFontHighVector);
  data.stateSegment = call.r.es;
  data.open = true;
  call.succeed();
}

void closeDriver(DriverCall& call) {
  DriverData& data = call.data;
  if (!data.open) return call.succeed();
  // Pointer and cursor go first, while the work area with the pointer's saved background is still
  // allocated.
  erasePointer(call);
  eraseCursor(call);
  release(call.bus, data.workArea);
  if (data.videoBuffer) release(call.bus, data.videoBuffer);
  data.workArea = data.videoBuffer = 0;
  setVector(call.bus, kTimerVector, data.savedTimer);
  setVector(call.bus, kFontLowVector, data.savedFontLow);
  setVector(call.bus, kFontHighVector, data.savedFontHigh);
  setBiosMode(call.bus, data.savedMode);
  data.open = false;
  call.succeed();
}

void setMode(DriverCall& call) {
  constexpr std::uint8_t kLowResolution = 0x09, kHighResolution = 0x0A, kKeepMemory = 0x80;
  DriverData& data = call.data;
  // Only 09h selects the low resolution; other values of AL fall back to 0Ah.
  data.mode = call.r.al() == kLowResolution ? kLowResolution : kHighResolution;
  call.state.setFlag(flag::HoldRedraw, data.mode == kLowResolution);
  // The top bit asks the BIOS not to clear the screen memory. It is added for this call only, so
  // data.mode holds the plain mode number.
  setBiosMode(call.bus, static_cast<std::uint8_t>(data.mode | kKeepMemory));
  // Mouse function 7 sets the horizontal range, here to the last column of the new mode.
  CpuRegisters range{.ax = 7, .cx = 0, .dx = static_cast<std::uint16_t>(data.mode == kHighResolution ? 639 : 319)};
  call.bus.interrupt(0x33, range);
  setModeControlBits(call.bus);
  call.succeed();
}

void timerTick(DriverCall& call) {
  CpuRegisters chained;
  // The earlier handler runs first and on each tick, even when the driver is closed, since the
  // rest of the machine relies on it.
  call.bus.farCall(call.data.savedTimer, chained);
  if (!call.data.open || !call.state.valid()) return;
  driverstate::View& state = call.state;
  if (state.byte(SectionDepth) == 0 && state.byte(CursorOn) && !state.hasFlag(flag::HoldCursor)) {
    const std::uint8_t left = state.byte(BlinkCountdown);
    // A count of 3 goes to 2, then 1, and the third tick toggles the cursor. A count of 0 toggles
    // at once instead of wrapping round.
    if (left > 1) {
      state.setByte(BlinkCountdown, static_cast<std::uint8_t>(left - 1));
    } else {
      // The pointer is lifted first, or the background saved under it would hold the old cursor
      // and bring it back later.
      erasePointer(call);
      toggleCursor(call);
      drawPointer(call);
      state.setByte(BlinkCountdown, kBlinkInterval);
    }
  }
  const std::uint8_t redraw = state.byte(RedrawCountdown);
  // Zero means no redraw is pending. From 2, the first tick leaves 1 and the second leaves 0 and
  // raises RedrawDue. While HoldRedraw is set the count stands still.
  if (redraw > 0 && !state.hasFlag(flag::HoldRedraw)) {
    state.setByte(RedrawCountdown, static_cast<std::uint8_t>(redraw - 1));
    if (redraw == 1) state.setFlag(flag::RedrawDue, true);
  }
}

}  // namespace kestril::ptvdk
