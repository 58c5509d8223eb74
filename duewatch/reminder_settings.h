#pragma once
// The three fields of the settings file K.CNF that the reminder uses: the
// version word, the data directory and the days in advance to remind.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kestril::duewatch {

inline constexpr std::size_t kSettingsFileSize = 966;
inline constexpr std::uint16_t kSettingsVersion = 2359;
inline constexpr std::size_t kVersionOffset = 0;
inline constexpr std::size_t kDataDirectoryOffset = 9;
inline constexpr std::size_t kDataDirectoryWidth = 40;
inline constexpr std::size_t kRemindDaysOffset = 64;

// The days in advance when no K.CNF is there, and the range the main
// program keeps them in.
inline constexpr int kDefaultRemindDays = 3;
inline constexpr int kMostRemindDays = 30;

struct ReminderSettings {
  std::string dataDirectory;  // as stored, "C:\DATA"
  int remindDays = kDefaultRemindDays;
};

// The settings held by the first kSettingsFileSize bytes of K.CNF; nullopt
// when `bytes` is shorter or the version word is not kSettingsVersion. The
// data directory ends at its NUL or at the end of its field. Days outside
// 0 .. kMostRemindDays (a damaged file) are taken as the nearest of the
// two, so that a negative value cannot hide an overdue date.
[[nodiscard]] std::optional<ReminderSettings> decodeSettings(std::span<const std::uint8_t> bytes);

}  // namespace kestril::duewatch
