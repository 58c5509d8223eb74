#pragma once
// The settings block: every program setting in one fixed-size record, kept
// in memory for the whole run and stored byte for byte as K.CNF (966 bytes,
// little-endian).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/packed_date.h"
#include "storage/page_setup.h"

namespace kestril {

inline constexpr std::size_t kSettingsSize = 966;
inline constexpr std::uint16_t kSettingsVersion = 2359;
inline constexpr int kPageSetupCount = 6;
// The data directory field, terminator included: paths of up to 39
// characters fit.
inline constexpr std::size_t kDataDirectoryWidth = 40;
inline constexpr std::size_t kCurrentAccountWidth = 9;

using SettingsBytes = std::array<std::uint8_t, kSettingsSize>;

struct SettingsBlock {
  std::uint16_t cnfVersion = kSettingsVersion;  // any other value makes the file invalid
  bool beepOnRecord = true;
  bool requestConfirmation = true;
  std::uint8_t spare4 = 1;  // not read; written back as it came
  bool headerCommitsOn = true;
  bool requireCategory = false;
  std::uint8_t spare7 = 0;  // not read; written back as it came
  bool extraMessageLine = false;
  // "C:\KESTRIL\" or "A:": a drive letter and ":" first. In memory it may
  // grow longer than the field holds; what is stored then is decided when
  // the block is saved.
  std::string dataDirectory;
  // The account opened last: its base name, upper case, blank padded to
  // eight characters; empty when none.
  std::string currentAccount;
  PackedDate lastRunDate = 0;
  PackedDate earliestGroupDue = 0;      // 0 = none
  PackedDate earliestCheckToPrint = 0;  // 0 = none
  std::int16_t remindDays = 3;          // days in advance of postdated checks and groups
  std::array<PageSetup, kPageSetupCount> pageSetups;

  friend bool operator==(const SettingsBlock&, const SettingsBlock&) = default;
};

// The defaults of a first run: every switch, the reminder lead time and the
// six page setups "Page Setup 1" to "Page Setup 6"; no data directory, no
// account, no dates.
[[nodiscard]] SettingsBlock defaultSettings();

// Texts longer than their fields are cut so that the terminator fits.
[[nodiscard]] SettingsBytes encodeSettings(const SettingsBlock& settings);
[[nodiscard]] SettingsBlock decodeSettings(std::span<const std::uint8_t, kSettingsSize> bytes);

}  // namespace kestril
