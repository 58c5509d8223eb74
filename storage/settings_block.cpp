/*
 * Converts the settings record to its 966-byte stored form and back, and makes the first-run
 * values. Encoding and decoding share one table of offsets and go through it field by field, so a
 * change on one side needs the same change on the other. Nothing is judged here: decodeSettings
 * takes whatever version number the block holds, and its caller has to compare it.
 */
#include "storage/settings_block.h"

#include "common/little_endian.h"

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
// These checks tie offsets to widths: 9 + 40 = 49, 49 + 9 = 58, and the page setups must end
// exactly at the block's end. Widening a text field without moving what follows it does not
// compile. The offsets below 9 and those from 58 to 64 are not covered and must be kept in step by
// hand.
static_assert(kDataDirectoryAt + kDataDirectoryWidth == kCurrentAccountAt);
static_assert(kCurrentAccountAt + kCurrentAccountWidth == kLastRunDateAt);
static_assert(kPageSetupsAt + kPageSetupCount * kPageSetupSize == kSettingsSize);

// Decoding takes any non-zero byte as on, so a stored 5 is read as true and written back as 1.
std::uint8_t flagByte(bool on) { return on ? 1 : 0; }

// Index counts from 0. Six setups share the 900 bytes after offset 66, 150 each, so index 1 starts
// at 216 and index 5 at 816.
std::size_t pageSetupAt(int index) { return kPageSetupsAt + static_cast<std::size_t>(index) * kPageSetupSize; }

}  // namespace

SettingsBlock defaultSettings() {
  SettingsBlock settings;
  // Setups are numbered from 1 but stored from 0: element 0 gets defaultPageSetup(1).
  for (int i = 0; i < kPageSetupCount; ++i) settings.pageSetups[static_cast<std::size_t>(i)] = defaultPageSetup(i + 1);
  return settings;
}

SettingsBytes encodeSettings(const SettingsBlock& settings) {
  // Starts as all zeros, so a byte that no put call writes is stored as 0.
  SettingsBytes block{};
  const std::span<std::uint8_t> bytes(block);
  putU16(bytes, kVersionAt, settings.cnfVersion);
  putU8(bytes, kBeepAt, flagByte(settings.beepOnRecord));
  putU8(bytes, kConfirmAt, flagByte(settings.requestConfirmation));
  // The spare bytes bypass flagByte, because a value such as 7 has to survive a load and save
  // unchanged.
  putU8(bytes, kSpare4At, settings.spare4);
  putU8(bytes, kHeaderCommitsAt, flagByte(settings.headerCommitsOn));
  putU8(bytes, kRequireCategoryAt, flagByte(settings.requireCategory));
  putU8(bytes, kSpare7At, settings.spare7);
  putU8(bytes, kExtraMessageLineAt, flagByte(settings.extraMessageLine));
  putTerminated(bytes, kDataDirectoryAt, kDataDirectoryWidth, settings.dataDirectory);
  putTerminated(bytes, kCurrentAccountAt, kCurrentAccountWidth, settings.currentAccount);
  putU16(bytes, kLastRunDateAt, settings.lastRunDate);
  putU16(bytes, kEarliestGroupDueAt, settings.earliestGroupDue);
  putU16(bytes, kEarliestCheckToPrintAt, settings.earliestCheckToPrint);
  putI16(bytes, kRemindDaysAt, settings.remindDays);
  for (int i = 0; i < kPageSetupCount; ++i)
    encodePageSetup(settings.pageSetups[static_cast<std::size_t>(i)], bytes.subspan(pageSetupAt(i), kPageSetupSize));
  return block;
}

SettingsBlock decodeSettings(std::span<const std::uint8_t, kSettingsSize> block) {
  const std::span<const std::uint8_t> bytes(block);
  SettingsBlock settings;
  settings.cnfVersion = getU16(bytes, kVersionAt);
  settings.beepOnRecord = getU8(bytes, kBeepAt) != 0;
  settings.requestConfirmation = getU8(bytes, kConfirmAt) != 0;
  settings.spare4 = getU8(bytes, kSpare4At);
  settings.headerCommitsOn = getU8(bytes, kHeaderCommitsAt) != 0;
  settings.requireCategory = getU8(bytes, kRequireCategoryAt) != 0;
  settings.spare7 = getU8(bytes, kSpare7At);
  settings.extraMessageLine = getU8(bytes, kExtraMessageLineAt) != 0;
  settings.dataDirectory = getTerminated(bytes, kDataDirectoryAt, kDataDirectoryWidth);
  settings.currentAccount = getTerminated(bytes, kCurrentAccountAt, kCurrentAccountWidth);
  settings.lastRunDate = getU16(bytes, kLastRunDateAt);
  settings.earliestGroupDue = getU16(bytes, kEarliestGroupDueAt);
  settings.earliestCheckToPrint = getU16(bytes, kEarliestCheckToPrintAt);
  settings.remindDays = getI16(bytes, kRemindDaysAt);
  for (int i = 0; i < kPageSetupCount; ++i)
    settings.pageSetups[static_cast<std::size_t>(i)] = decodePageSetup(bytes.subspan(pageSetupAt(i), kPageSetupSize));
  return settings;
}

}  // namespace kestril
