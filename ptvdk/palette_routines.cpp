// The palette: records of red, green and blue kept in the palette table,
// and the four hardware palette registers of the 640 x 200 mode.
#include "ptvdk/driver_call.h"

namespace kestril::ptvdk {

namespace {

using namespace driverstate;

constexpr std::size_t kRecordBytes = 4;  // index, red, green, blue
constexpr std::uint8_t kIntensityOnly = 8;

// The 4-bit colour nearest a red, green and blue.
std::uint8_t hardwareColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  const auto middle = [](std::uint8_t c) { return c >= 64 && c <= 127; };
  // Comes first because the tests below start at 128: 100, 100, 100 would otherwise end as 0,
  // black, instead of 8.
  if (middle(red) && middle(green) && middle(blue)) return kIntensityOnly;
  // For example 200, 130, 0 gives 4 for red, 2 for green and 8 because red reaches 192: colour 14.
  std::uint8_t colour = 0;
  if (red >= 128) colour |= 4;
  if (green >= 128) colour |= 2;
  if (blue >= 128) colour |= 1;
  if (red >= 192 || green >= 192 || blue >= 192) colour |= 8;
  return colour;
}

void setRegister(MachineBus& bus, std::uint8_t reg, std::uint8_t colour) {
  CpuRegisters r{
      .ax = 0x1000,
      .bx = CpuRegisters::word(static_cast<std::uint8_t>(colour & 0x0F), static_cast<std::uint8_t>(reg & 3))};
  bus.interrupt(0x10, r);
}

std::span<std::uint8_t> paletteEntry(DriverCall& call, std::uint8_t index) {
  // Three bytes per index, so index 5 starts 15 bytes into the table. Callers check for an empty
  // span before using it.
  return call.bus.memory(call.state.word(PaletteSegment), static_cast<std::uint16_t>(PaletteTableOffset + 3 * index),
                         3);
}

}  // namespace

void setPaletteRegister(DriverCall& call) {
  // Refused here because setRegister keeps only two bits, and register 4 would change register 0.
  if (call.r.al() > 3) return call.refuse();
  setRegister(call.bus, call.r.al(), call.r.ah());
  call.succeed();
}

void setPalette(DriverCall& call) {
  const auto record = call.bus.memory(call.r.ds, call.r.si, kRecordBytes);
  if (record.empty()) return call.refuse();
  const std::uint8_t index = record[0];
  const auto entry = paletteEntry(call, index);
  if (entry.empty()) return call.refuse();
  std::copy(record.begin() + 1, record.end(), entry.begin());
  // Only the first four entries have a hardware register. Higher ones are just stored, and AX =
  // FFFFh with carry clear tells this from a refusal.
  if (index > 3) return call.succeed(0xFFFF);
  const std::uint8_t colour = hardwareColour(record[1], record[2], record[3]);
  setRegister(call.bus, index, colour);
  call.succeed(colour);
}

void readPalette(DriverCall& call) {
  const auto record = call.bus.memory(call.r.ds, call.r.si, kRecordBytes);
  if (record.empty()) return call.refuse();
  const auto entry = paletteEntry(call, record[0]);
  if (entry.empty()) return call.refuse();
  // The caller supplies the index, and the colour is written into the same record after it.
  std::copy(entry.begin(), entry.end(), record.begin() + 1);
  call.succeed();
}

}  // namespace kestril::ptvdk
