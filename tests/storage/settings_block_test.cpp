// The settings block and its page setups, compared byte for byte with the
// layout of K.CNF.
#include "storage/settings_block.h"

#include <gtest/gtest.h>

#include <string>

namespace kestril {
namespace {

// Reads two bytes, low byte first, whatever the host's byte order; the shift binds tighter than
// the or.
std::uint16_t word(const SettingsBytes& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Takes the full width, NUL bytes included, so what follows a terminator is compared too.
std::string text(const SettingsBytes& bytes, std::size_t offset, std::size_t width) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

// Pads to the width of the field; a value longer than width would be cut without notice.
std::string nulFilled(std::string value, std::size_t width) {
  value.resize(width, '\0');
  return value;
}

TEST(SettingsBlock, DefaultsAreTheFirstRunBytes) {
  const SettingsBytes bytes = encodeSettings(defaultSettings());
  // Starting from zeros makes each byte not set below an expected zero, such as the high bytes of
  // the line counts and the empty texts.
  SettingsBytes expected{};
  expected[0] = 0x37;
  expected[1] = 0x09;                                         // version 2359
  expected[2] = expected[3] = expected[4] = expected[5] = 1;  // beep, confirmation, spare, header commits
  expected[64] = 3;                                           // days in advance
  for (std::size_t setup = 0; setup < 6; ++setup) {
    const std::size_t at = 66 + setup * 150;
    expected[at + 0] = 60;  // printed lines
    expected[at + 2] = 66;  // total lines
    expected[at + 5] = 80;  // printed line width
    const std::string name = "Page Setup " + std::to_string(setup + 1);
    std::copy(name.begin(), name.end(), expected.begin() + static_cast<std::ptrdiff_t>(at + 133));
  }
  for (std::size_t i = 0; i < kSettingsSize; ++i) ASSERT_EQ(bytes[i], expected[i]) << "offset " << i;
}

// Switches are flipped from their defaults and the numbers are distinct, so a field that is
// skipped or stored in another's place shows up.
TEST(SettingsBlock, EveryFieldLandsAtItsOffset) {
  SettingsBlock settings = defaultSettings();
  settings.beepOnRecord = false;
  settings.requestConfirmation = false;
  settings.spare4 = 7;
  settings.headerCommitsOn = false;
  settings.requireCategory = true;
  settings.spare7 = 9;
  settings.extraMessageLine = true;
  settings.dataDirectory = "C:\\DATA\\HOME";
  settings.currentAccount = "BUSINESS";
  settings.lastRunDate = 0x5A21;
  settings.earliestGroupDue = 0x5A3F;
  settings.earliestCheckToPrint = 0x5B01;
  settings.remindDays = -2;
  // The last of the six setups is filled because an error in the 150-byte stride adds up to its
  // largest shift there.
  PageSetup& last = settings.pageSetups[5];
  last.printedLinesPerPage = 0x0102;
  last.totalLinesPerPage = 0x0304;
  last.leftMargin = 5;
  last.printedLineWidth = 0x0132;
  last.sendControlCodes = true;
  last.pauseBetweenPages = true;
  last.charactersPerInch = pitch::SixteenPointSeven;
  last.spare = 0x44;
  last.startCodes = "\x1B@";
  last.endCodes = "\x0C";
  last.name = "Wide paper";

  const SettingsBytes bytes = encodeSettings(settings);
  EXPECT_EQ(word(bytes, 0), 2359);
  // The explicit length 7 is needed: built from the literal alone, the string would end at its
  // first NUL and be empty.
  EXPECT_EQ(text(bytes, 2, 7), std::string("\0\0\x07\0\x01\x09\x01", 7));
  EXPECT_EQ(text(bytes, 9, 40), nulFilled("C:\\DATA\\HOME", 40));
  EXPECT_EQ(text(bytes, 49, 9), nulFilled("BUSINESS", 9));
  EXPECT_EQ(word(bytes, 58), 0x5A21);
  EXPECT_EQ(word(bytes, 60), 0x5A3F);
  EXPECT_EQ(word(bytes, 62), 0x5B01);
  EXPECT_EQ(word(bytes, 64), 0xFFFE);
  const std::size_t at = 66 + 5 * 150;
  EXPECT_EQ(word(bytes, at), 0x0102);
  EXPECT_EQ(word(bytes, at + 2), 0x0304);
  EXPECT_EQ(bytes[at + 4], 5);
  EXPECT_EQ(word(bytes, at + 5), 0x0132);
  EXPECT_EQ(text(bytes, at + 7, 4), std::string("\x01\x01\x02\x44", 4));
  EXPECT_EQ(text(bytes, at + 11, 61), nulFilled("\x1B@", 61));
  EXPECT_EQ(text(bytes, at + 72, 61), nulFilled("\x0C", 61));
  EXPECT_EQ(text(bytes, at + 133, 17), nulFilled("Wide paper", 17));
  // The fifth setup's name ends at the byte before the sixth setup, so this shows that filling the
  // sixth left its neighbour alone.
  EXPECT_EQ(text(bytes, 66 + 4 * 150 + 133, 17), nulFilled("Page Setup 5", 17));

  EXPECT_EQ(decodeSettings(bytes), settings);
}

// A text field holds one character less than its width: 39 of 40 for the directory, 60 of 61 for
// the codes, 16 of 17 for the name. Longer text is cut, not refused.
TEST(SettingsBlock, TextsTooLongForTheirFieldsKeepTheirTerminator) {
  SettingsBlock settings = defaultSettings();
  settings.dataDirectory = "C:\\" + std::string(60, 'D');
  settings.pageSetups[0].startCodes = std::string(70, 'S');
  settings.pageSetups[0].name = "A name of twenty chars";
  const SettingsBytes bytes = encodeSettings(settings);
  EXPECT_EQ(bytes[9 + 39], 0);
  EXPECT_EQ(bytes[66 + 11 + 60], 0);
  EXPECT_EQ(bytes[66 + 133 + 16], 0);
  const SettingsBlock read = decodeSettings(bytes);
  EXPECT_EQ(read.dataDirectory, settings.dataDirectory.substr(0, 39));
  EXPECT_EQ(read.pageSetups[0].startCodes, std::string(60, 'S'));
  EXPECT_EQ(read.pageSetups[0].name, "A name of twenty");
  // The first setup's name borders on the second setup, so an uncut name of 22 characters would
  // spill into it.
  EXPECT_EQ(read.pageSetups[1], settings.pageSetups[1]);
}

// With all 40 bytes set to X, only 39 are read: the last byte of a field never counts as text. A
// search for a NUL without that limit would run on into the account name.
TEST(SettingsBlock, FieldsWithoutTerminatorAreReadUpToTheirLastByte) {
  SettingsBytes bytes = encodeSettings(defaultSettings());
  std::fill(bytes.begin() + 9, bytes.begin() + 49, std::uint8_t{'X'});
  std::fill(bytes.begin() + 49, bytes.begin() + 58, std::uint8_t{'Y'});
  const SettingsBlock read = decodeSettings(bytes);
  EXPECT_EQ(read.dataDirectory, std::string(39, 'X'));
  EXPECT_EQ(read.currentAccount, std::string(8, 'Y'));
}

// Bytes 4 and 7 and offset 10 of a setup are spares. They are given odd values and must survive
// decoding and encoding, so that saving the settings changes nothing the program did not set.
TEST(SettingsBlock, DecodingKeepsSwitchesAndUnusedBytes) {
  SettingsBytes bytes = encodeSettings(defaultSettings());
  bytes[4] = 0;
  bytes[5] = 0;
  bytes[7] = 0xAA;
  bytes[66 + 150 + 10] = 0x55;
  const SettingsBlock read = decodeSettings(bytes);
  EXPECT_FALSE(read.headerCommitsOn);
  EXPECT_EQ(encodeSettings(read), bytes);
}

}  // namespace
}  // namespace kestril
