// The host maker's BIOS service for its non-volatile memory, a word view
// of the configuration memory.
#include "platform/machine/bios.h"
#include "platform/machine/machine.h"

namespace kestril {

namespace {

constexpr int kNonVolatileWords = 32;

bool hasNonVolatileService(Machine& machine, int word) {
  return machine.profile().kind == MachineKind::Varnel && word >= 0 && word < kNonVolatileWords;
}

}  // namespace

std::optional<std::uint16_t> Bios::readNonVolatileWord(int word) const {
  if (!hasNonVolatileService(machine_, word)) return std::nullopt;
  return static_cast<std::uint16_t>(readConfigurationMemory(2 * word) | readConfigurationMemory(2 * word + 1) << 8);
}

bool Bios::writeNonVolatileWord(int word, std::uint16_t value) {
  if (!hasNonVolatileService(machine_, word)) return false;
  writeConfigurationMemory(2 * word, static_cast<std::uint8_t>(value & 0xFF));
  writeConfigurationMemory(2 * word + 1, static_cast<std::uint8_t>(value >> 8));
  return true;
}

}  // namespace kestril
