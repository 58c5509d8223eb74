#include "storage/settings_block.h"

#include "storage/little_endian.h"

namespace kestril {

namespace {

// Offsets within the block.
constexpr std::size_t kVersionAt = 0;
constexpr std::size_t kBeepAt = 2;
constexpr std::size_t kConfirmAt = 3;
constexpr std::size_t kSpare4At = 4;
constexpr std::size_t kHeaderCommitsAt = 5;
constexpr std::size_t kRequireCategoryAt = 6;
constexpr std::size_t kSpare7At = 7;
constexpr std::size_t kExtraMessageLineAt = 8;
constexpr std::size_t kDataDirectoryAt = 9;
constexpr std::size_t kCurrentAccountAt = 49;
constexpr std::size_t kLastRunDateAt = 58;
constexpr std::size_t kEarliestGroupDueAt = 60;
constexpr std::size_t kEarliestCheckToPrintAt = 62;
constexpr std::size_t kRemindDaysAt = 64;
constexpr std::size_t kPageSetupsAt = 66;
static_assert(kDataDirectoryAt + kDataDirectoryWidth == kCurrentAccountAt);
static_assert(kCurrentAccountAt + kCurrentAccountWidth == kLastRunDateAt);
static_assert(kPageSetupsAt + kPageSetupCount * kPageSetupSize == kSettingsSize);

std::uint8_t flagByte(bool on) { return on ? 1 : 0; }

std::size_t pageSetupAt(int index) { return kPageSetupsAt + static_cast<std::size_t>(index) * kPageSetupSize; }

}  // namespace

SettingsBlock defaultSettings() {
  SettingsBlock settings;
  for (int i = 0; i < kPageSetupCount; ++i) settings.pageSetups[static_cast<std::size_t>(i)] = defaultPageSetup(i + 1);
  return settings;
}

SettingsBytes encodeSettings(const SettingsBlock& settings) {
  SettingsBytes block{};
  const std::span<std::uint8_t> bytes(block);
  le::put16(bytes, kVersionAt, settings.cnfVersion);
  le::put8(bytes, kBeepAt, flagByte(settings.beepOnRecord));
  le::put8(bytes, kConfirmAt, flagByte(settings.requestConfirmation));
  le::put8(bytes, kSpare4At, settings.spare4);
  le::put8(bytes, kHeaderCommitsAt, flagByte(settings.headerCommitsOn));
  le::put8(bytes, kRequireCategoryAt, flagByte(settings.requireCategory));
  le::put8(bytes, kSpare7At, settings.spare7);
  le::put8(bytes, kExtraMessageLineAt, flagByte(settings.extraMessageLine));
  le::putTerminated(bytes, kDataDirectoryAt, kDataDirectoryWidth, settings.dataDirectory);
  le::putTerminated(bytes, kCurrentAccountAt, kCurrentAccountWidth, settings.currentAccount);
  le::put16(bytes, kLastRunDateAt, settings.lastRunDate);
  le::put16(bytes, kEarliestGroupDueAt, settings.earliestGroupDue);
  le::put16(bytes, kEarliestCheckToPrintAt, settings.earliestCheckToPrint);
  le::put16(bytes, kRemindDaysAt, static_cast<std::uint16_t>(settings.remindDays));
  for (int i = 0; i < kPageSetupCount; ++i)
    encodePageSetup(settings.pageSetups[static_cast<std::size_t>(i)], bytes.subspan(pageSetupAt(i), kPageSetupSize));
  return block;
}

SettingsBlock decodeSettings(std::span<const std::uint8_t, kSettingsSize> block) {
  const std::span<const std::uint8_t> bytes(block);
  SettingsBlock settings;
  settings.cnfVersion = le::get16(bytes, kVersionAt);
  settings.beepOnRecord = le::get8(bytes, kBeepAt) != 0;
  settings.requestConfirmation = le::get8(bytes, kConfirmAt) != 0;
  settings.spare4 = le::get8(bytes, kSpare4At);
  settings.headerCommitsOn = le::get8(bytes, kHeaderCommitsAt) != 0;
  settings.requireCategory = le::get8(bytes, kRequireCategoryAt) != 0;
  settings.spare7 = le::get8(bytes, kSpare7At);
  settings.extraMessageLine = le::get8(bytes, kExtraMessageLineAt) != 0;
  settings.dataDirectory = le::getTerminated(bytes, kDataDirectoryAt, kDataDirectoryWidth);
  settings.currentAccount = le::getTerminated(bytes, kCurrentAccountAt, kCurrentAccountWidth);
  settings.lastRunDate = le::get16(bytes, kLastRunDateAt);
  settings.earliestGroupDue = le::get16(bytes, kEarliestGroupDueAt);
  settings.earliestCheckToPrint = le::get16(bytes, kEarliestCheckToPrintAt);
  settings.remindDays = static_cast<std::int16_t>(le::get16(bytes, kRemindDaysAt));
  for (int i = 0; i < kPageSetupCount; ++i)
    settings.pageSetups[static_cast<std::size_t>(i)] = decodePageSetup(bytes.subspan(pageSetupAt(i), kPageSetupSize));
  return settings;
}

}  // namespace kestril
