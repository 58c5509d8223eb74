// The 36-byte K.DIR entry and the figures it keeps.
#include "storage/account_directory_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril {
namespace {

// Checks the byte layout of a directory entry and the conversions that fill it: names, sizes in
// kilobytes and file dates. Encoded bytes are compared as strings, so a wrong offset or byte order
// shows up in the failure text. Entries are encoded singly and as a whole file, and decoding must
// give back equal entries.
std::string asText(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(DirectoryEntry, EncodesEveryFieldAtItsOffsetLittleEndian) {
  const DirectoryEntry entry{.name = "HOME    ",
                             .sizeK = 0x0102,
                             .date = make_packed_date(2026, 12, 22),
                             .nextCheck = 0xA1B2,
                             .nextGroup = 0x0304};
  const DirectoryEntryBytes bytes = encodeDirectoryEntry(entry);
  // The 8-byte name and 20 blanks put the four 16-bit fields at offsets 28, 30, 32 and 34, low
  // byte first.
  std::string expected = "HOME    " + std::string(20, ' ');
  const PackedDate date = make_packed_date(2026, 12, 22);
  expected += std::string{'\x02', '\x01', char(date & 0xFF), char(date >> 8), '\xB2', '\xA1', '\x04', '\x03'};
  EXPECT_EQ(asText(bytes), expected);
  EXPECT_EQ(decodeDirectoryEntry(bytes), entry);
}

TEST(DirectoryEntry, FileOfEntriesIgnoresAPartialEntryAndStopsAtTheLimit) {
  std::vector<DirectoryEntry> entries;
  for (const char* name : {"A       ", "B       ", "C       "}) entries.push_back({.name = name, .sizeK = 1});
  std::vector<std::uint8_t> bytes = encodeDirectoryFile(entries);
  ASSERT_EQ(bytes.size(), 3 * kDirectoryEntrySize);
  // Now 3 * 36 + 20 = 128 bytes: three whole entries and a remainder too short to be a fourth.
  bytes.resize(bytes.size() + 20, 'x');
  EXPECT_EQ(decodeDirectoryFile(bytes, 50), entries);
  EXPECT_EQ(decodeDirectoryFile(bytes, 2).size(), 2u);
}

TEST(DirectoryEntry, NamesAreUpperCaseAndPaddedToEight) {
  EXPECT_EQ(directoryName("home"), "HOME    ");
  EXPECT_EQ(directoryName("LONGERNAME"), "LONGERNA");
}

TEST(DirectoryEntry, SizesRoundUpToKilobytes) {
  const struct {
    std::uint64_t bytes;
    // 5,000,000 / 1024 is 4882.8, rounded up to 4883. 100,000,000 bytes would be 97657K, too much
    // for 16 bits, so the size stops at 0xFFFF.
    std::uint16_t kilobytes;
  } cases[] = {{0, 0}, {1, 1}, {1024, 1}, {1025, 2}, {96 * 3, 1}, {5'000'000, 4883}, {100'000'000, 0xFFFF}};
  for (const auto& c : cases) EXPECT_EQ(sizeInKilobytes(c.bytes), c.kilobytes) << c.bytes;
}

TEST(DirectoryEntry, AnOpenAccountCountsItsHeaderAndRecords) {
  EXPECT_EQ(openAccountSizeK(2), 1);   // 288 bytes
  EXPECT_EQ(openAccountSizeK(10), 2);  // 1056 bytes
  EXPECT_EQ(openAccountSizeK(0), 1);
}

TEST(DirectoryEntry, FileDatesBecomePackedDatesUpTo2027) {
  // DOS packs the year since 1980 above bit 9, the month in bits 5 to 8 and the day in the low
  // five, so it reaches 2107. Years after 2027 have to come out as 0.
  const auto dosDate = [](int year, int month, int day) {
    return static_cast<std::uint16_t>((year - 1980) << 9 | month << 5 | day);
  };
  EXPECT_EQ(packedDateOfFileDate(dosDate(1989, 3, 4)), make_packed_date(1989, 3, 4));
  EXPECT_EQ(packedDateOfFileDate(dosDate(2000, 1, 1)), make_packed_date(2000, 1, 1));
  EXPECT_EQ(packedDateOfFileDate(dosDate(2027, 12, 31)), make_packed_date(2027, 12, 31));
  EXPECT_EQ(packedDateOfFileDate(dosDate(2028, 1, 1)), 0);
  EXPECT_EQ(packedDateOfFileDate(dosDate(2107, 12, 31)), 0);
}

}  // namespace
}  // namespace kestril
