/*
 * Decodes K.CNF only when it is long enough and has the expected version, since the fixed offsets
 * depend on both.
 */
#include "duewatch/reminder_settings.h"

#include <algorithm>

#include "common/little_endian.h"

namespace kestril::duewatch {

std::optional<ReminderSettings> decodeSettings(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSettingsFileSize || getU16(bytes, kVersionOffset) != kSettingsVersion) return std::nullopt;
  ReminderSettings settings;
  settings.dataDirectory = getUpToNul(bytes, kDataDirectoryOffset, kDataDirectoryWidth);
  // Read as signed, so that the bytes FF FF mean -1 and become 0, not 65535 and then 30.
  const std::int16_t days = getI16(bytes, kRemindDaysOffset);
  settings.remindDays = std::clamp<int>(days, 0, kMostRemindDays);
  return settings;
}

}  // namespace kestril::duewatch
