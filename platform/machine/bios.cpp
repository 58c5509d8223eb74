/*
 * Answers the BIOS calls for equipment, memory, clock, configuration memory and speaker from the
 * machine's profile, its DOS clock and its backend. Memory reads are made up on demand, except
 * that bytes a program wrote to the data area are kept and win over the computed ones. The
 * configuration memory is loaded once on construction and written back to its file at each change.
 */
#include "platform/machine/bios.h"

#include <fstream>

#include "platform/machine/bios_printers.h"
#include "platform/machine/machine.h"

namespace kestril {

namespace {

constexpr const char* kConfigurationMemoryFile = "nvram.bin";
constexpr std::uint32_t kTicksPerDay = 0x1800B0;  // the BIOS counts 1,573,040 ticks a day
constexpr int kMillisecondsPerTick = 55;

// Different segment and offset pairs can name the same byte, so addresses are compared in this
// form: 0040:0013 and 0000:0413 both give 0x413.
constexpr std::uint32_t linear(std::uint16_t segment, std::uint16_t offset) {
  return static_cast<std::uint32_t>(segment) * 16 + offset;
}

// The machine kinds' model bytes and system configuration.
struct ModelTable {
  std::uint8_t modelByte;      // F000:FFFE
  std::uint8_t signatureByte;  // FC00:0000
  SystemConfiguration configuration;
};
constexpr ModelTable kVarnelModel{0xFF, 0x21, {0xFF, 0x00, 0x00}};
constexpr ModelTable kPlainAtModel{0xFC, 0x00, {0xFC, 0x01, 0x00}};

const ModelTable& modelOf(const MachineProfile& profile) {
  return profile.kind == MachineKind::Varnel ? kVarnelModel : kPlainAtModel;
}

}  // namespace

Bios::Bios(Machine& machine) : machine_(machine), printers_(std::make_unique<PrinterConnections>()) {
  // If the file cannot be opened the read does nothing, and a short file fills only the first
  // bytes; the rest stay 0 from the member's initializer.
  std::ifstream in(machine.profile().folder / kConfigurationMemoryFile, std::ios::binary);
  in.read(reinterpret_cast<char*>(configurationMemory_.data()),
          static_cast<std::streamsize>(configurationMemory_.size()));
}

// Jobs still open are finished here, so their output is completed even if the program never ended
// them.
Bios::~Bios() { finishPrintJobs(); }

std::uint16_t Bios::equipmentWord() const {
  const MachineProfile& profile = machine_.profile();
  std::uint16_t word = 0x0020;  // initial video mode: 80 x 25 colour
  // Bit 0 says there are floppy drives and bits 6-7 hold their number less one: two drives add
  // 0x0041, making the word 0x0061 before the printer count goes into bits 14-15.
  if (const int floppies = profile.floppyCount(); floppies > 0)
    word |= static_cast<std::uint16_t>(0x0001 | ((floppies - 1) & 3) << 6);
  int printers = 0;
  for (const auto& printer : profile.printers)
    if (!printer.output.empty() || !printer.command.empty()) ++printers;
  return static_cast<std::uint16_t>(word | (printers & 3) << 14);
}

int Bios::memorySizeKb() const { return machine_.profile().memoryKb; }

std::uint8_t Bios::byteAt(std::uint16_t segment, std::uint16_t offset) const {
  const std::uint32_t address = linear(segment, offset);
  if (auto written = dataArea_.find(address); written != dataArea_.end()) return written->second;
  const ModelTable& model = modelOf(machine_.profile());
  if (address == linear(0xF000, 0xFFFE)) return model.modelByte;
  if (address == linear(0xFC00, 0x0000)) return model.signatureByte;
  // The size is a word with its low byte first: 640 KB is 0x0280, so 0x80 is read here and 0x02 at
  // the next address.
  if (address == linear(0x0040, 0x0013)) return static_cast<std::uint8_t>(memorySizeKb() & 0xFF);
  if (address == linear(0x0040, 0x0014)) return static_cast<std::uint8_t>(memorySizeKb() >> 8);
  if (address == linear(0x0040, 0x0010)) return static_cast<std::uint8_t>(equipmentWord() & 0xFF);
  if (address == linear(0x0040, 0x0011)) return static_cast<std::uint8_t>(equipmentWord() >> 8);
  return 0;
}

void Bios::writeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  const std::uint32_t address = linear(segment, offset);
  // The range is 0x400 to 0x5FF; a write elsewhere is dropped without an error.
  if (address >= linear(0x0040, 0) && address < linear(0x0060, 0)) dataArea_[address] = value;
}

std::optional<SystemConfiguration> Bios::systemConfiguration() const {
  return modelOf(machine_.profile()).configuration;
}

std::uint32_t Bios::timerTicks() const {
  const DosTime now = machine_.dos().time();
  std::uint64_t hundredths = ((now.hour * 60ull + now.minute) * 60 + now.second) * 100 + now.hundredths;
  if (machine_.profile().fixedTime) {
    const auto elapsed = std::chrono::steady_clock::now() - started_;
    hundredths +=
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 10);
  }
  // Multiplying before dividing keeps the fraction, and 64 bits hold the product. Noon is
  // 4,320,000 hundredths, which gives 786,520 ticks. The remainder makes the count start again at
  // 0 when the elapsed time runs past midnight.
  return static_cast<std::uint32_t>(hundredths * kTicksPerDay / 8640000 % kTicksPerDay);
}

std::uint8_t Bios::readConfigurationMemory(int address) const {
  if (address < 0 || address >= static_cast<int>(configurationMemory_.size())) return 0;
  return configurationMemory_[static_cast<std::size_t>(address)];
}

void Bios::writeConfigurationMemory(int address, std::uint8_t value) {
  if (address < 0 || address >= static_cast<int>(configurationMemory_.size())) return;
  configurationMemory_[static_cast<std::size_t>(address)] = value;
  // The whole memory is rewritten for each byte, so storing a word through writeNonVolatileWord
  // writes the file twice.
  std::ofstream out(machine_.profile().folder / kConfigurationMemoryFile, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(configurationMemory_.data()),
            static_cast<std::streamsize>(configurationMemory_.size()));
}

void Bios::tone(int frequencyHz, int milliseconds) {
  // The backend has just a bell, so pitch and length only decide whether it rings at all.
  if (frequencyHz > 0 && milliseconds > 0) machine_.backend().bell();
}

void Bios::waitTicks(int ticks) {
  if (ticks > 0) machine_.backend().pause(ticks * kMillisecondsPerTick);
}

// Hands out the live state, not a copy: what a driver changes through it is what videoMode reports
// next.
VideoState& Bios::video() { return video_; }

}  // namespace kestril
