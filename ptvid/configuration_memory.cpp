/*
 * Reads and changes words of the BIOS's non-volatile memory, passing failures back to the caller.
 */
#include "ptvid/configuration_memory.h"

#include "platform/machine/bios.h"

namespace kestril::ptvid {

namespace {

constexpr std::uint8_t kHostModel = 0xFF;

}  // namespace

bool cfg_check_eeprom(const Bios& bios) {
  const auto configuration = bios.systemConfiguration();
  // Only model FFh with submodel 0 or 1 gets as far as the presence word, where a set absent bit
  // also means no.
  if (!configuration || configuration->model != kHostModel || configuration->submodel > 1) return false;
  const auto presence = cfg_get_eeprom(bios, kPresenceWord);
  return presence && (*presence & kAbsentBit) == 0;
}

std::optional<std::uint16_t> cfg_get_eeprom(const Bios& bios, int word) { return bios.readNonVolatileWord(word); }

bool cfg_set_eeprom(Bios& bios, int word, std::uint16_t value) { return bios.writeNonVolatileWord(word, value); }

bool eeprom_code(Bios& bios, std::uint8_t id) {
  const auto word = cfg_get_eeprom(bios, kVideoWord);
  if (!word) return false;
  // Replaces the low byte only: 1234h with id 56h becomes 1256h.
  return cfg_set_eeprom(bios, kVideoWord, static_cast<std::uint16_t>((*word & 0xFF00) | id));
}

}  // namespace kestril::ptvid
