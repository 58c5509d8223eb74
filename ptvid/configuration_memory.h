#pragma once
// The video id in the host machine's non-volatile configuration memory
// (EEPROM), reached through the BIOS of the host maker's machines.
#include <cstdint>
#include <optional>

namespace kestril {
class Bios;
}

namespace kestril::ptvid {

// Word 16 holds the video id in its low byte; its high byte belongs to
// other settings. Bit 15 of word 20 is clear when the memory is in use.
inline constexpr int kVideoWord = 16;
inline constexpr int kPresenceWord = 20;
inline constexpr std::uint16_t kAbsentBit = 0x8000;

// The machine has the memory: the configuration query succeeds with model
// FFh and sub-model 0 or 1, and word 20 reads with bit 15 clear.
[[nodiscard]] bool cfg_check_eeprom(const Bios& bios);
// One word of the memory; nothing when the service fails.
[[nodiscard]] std::optional<std::uint16_t> cfg_get_eeprom(const Bios& bios, int word);
[[nodiscard]] bool cfg_set_eeprom(Bios& bios, int word, std::uint16_t value);

// Stores `id` as the low byte of word 16, keeping its high byte.
[[nodiscard]] bool eeprom_code(Bios& bios, std::uint8_t id);

}  // namespace kestril::ptvid
