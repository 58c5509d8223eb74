// Decoding the fields of K.CNF and K.DIR the reminder uses.
#include <gtest/gtest.h>

#include "duewatch/directory_entries.h"
#include "duewatch/reminder_settings.h"
#include "tests/duewatch/reminder_fixtures.h"

namespace kestril::duewatch {
namespace {

using test::directoryFile;
using test::settingsFile;

TEST(ReminderSettings, ReadsDataDirectoryAndDaysInAdvance) {
  const auto settings = decodeSettings(settingsFile("C:\\KESTRIL\\DATA", 7));
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->dataDirectory, "C:\\KESTRIL\\DATA");
  EXPECT_EQ(settings->remindDays, 7);
}

// 966 bytes is the least size and a longer file is accepted, but the version must be exactly 2359.
TEST(ReminderSettings, ShortFileOrOtherVersionIsInvalid) {
  EXPECT_FALSE(decodeSettings(settingsFile("C:\\DATA", 3, 2359, 965)).has_value());
  EXPECT_FALSE(decodeSettings(settingsFile("C:\\DATA", 3, 2358)).has_value());
  EXPECT_FALSE(decodeSettings({}).has_value());
  EXPECT_TRUE(decodeSettings(settingsFile("C:\\DATA", 3, 2359, 1000)).has_value());
}

// The fill covers bytes 9 to 65 and so also overwrites the days at 64, which are put back
// afterwards. Of the 55 letters left before them only 40 may be read, the width of the directory's
// field.
TEST(ReminderSettings, DataDirectoryWithoutTerminatorEndsWithItsField) {
  auto bytes = settingsFile("", 3);
  for (std::size_t i = 9; i < 66; ++i) bytes[i] = 'X';
  test::putWord(bytes, 64, 3);
  const auto settings = decodeSettings(bytes);
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->dataDirectory, std::string(40, 'X'));
}

// Values outside 0 to 30 move to the nearer end: -1 becomes 0 and 31 becomes 30. The file itself
// stays valid.
TEST(ReminderSettings, DamagedDaysInAdvanceAreKeptWithinTheirRange) {
  const struct {
    std::int16_t stored;
    int used;
  } cases[] = {{0, 0}, {30, 30}, {-1, 0}, {-32768, 0}, {31, 30}, {1000, 30}};
  for (const auto& c : cases) {
    const auto settings = decodeSettings(settingsFile("C:\\DATA", c.stored));
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->remindDays, c.used) << "stored " << c.stored;
  }
}

// The name keeps its blank padding to 8 characters. The bytes of each date differ, so reading a
// word in the wrong byte order, or a neighbouring field, would show.
TEST(DirectoryEntries, ReadsNameAndBothDates) {
  const auto entries = decodeDirectory(directoryFile({{"CHECKING", 0x3A21, 0x3B42}, {"SAVE", 0, 0x1234}}));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], (AccountDates{"CHECKING", 0x3A21, 0x3B42}));
  EXPECT_EQ(entries[1], (AccountDates{"SAVE    ", 0, 0x1234}));
}

// The count is the size divided by 36, rounded down and held at 50: 40 bytes give 1 entry, and
// 2000 bytes would give 55 but are cut to 50. Entries with a blank name count as well.
TEST(DirectoryEntries, CountIsWholeEntriesUpToFifty) {
  const struct {
    std::size_t bytes;
    std::size_t entries;
  } cases[] = {{0, 0}, {35, 0}, {36, 1}, {40, 1}, {72, 2}, {1800, 50}, {2000, 50}};
  for (const auto& c : cases) {
    const std::vector<std::uint8_t> bytes(c.bytes, ' ');
    EXPECT_EQ(decodeDirectory(bytes).size(), c.entries) << c.bytes << " bytes";
  }
}

}  // namespace
}  // namespace kestril::duewatch
