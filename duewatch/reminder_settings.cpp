#include "duewatch/reminder_settings.h"

#include <algorithm>

#include "duewatch/little_endian_word.h"

namespace kestril::duewatch {

std::optional<ReminderSettings> decodeSettings(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSettingsFileSize || wordAt(bytes, kVersionOffset) != kSettingsVersion) return std::nullopt;
  ReminderSettings settings;
  const auto field = bytes.subspan(kDataDirectoryOffset, kDataDirectoryWidth);
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  settings.dataDirectory.assign(field.begin(), end);
  const auto days = static_cast<std::int16_t>(wordAt(bytes, kRemindDaysOffset));
  settings.remindDays = std::clamp<int>(days, 0, kMostRemindDays);
  return settings;
}

}  // namespace kestril::duewatch
