// Reading and writing K.CNF through the checked file access.
#include <gtest/gtest.h>

#include "tests/storage/settings_fixture.h"

namespace kestril::test {
namespace {

// The account name carries its trailing blanks, HOUSE plus three, because the block read back is
// compared whole and has to match to the blank.
SettingsBlock customised() {
  SettingsBlock settings = defaultSettings();
  settings.remindDays = 12;
  settings.currentAccount = "HOUSE   ";
  settings.pageSetups[2].name = "Checks";
  return settings;
}

TEST_F(SettingsFileTest, WrittenFileIsTheBlockAndReadsBack) {
  const SettingsBlock settings = customised();
  ASSERT_TRUE(writeSettingsFile(*files, place.programDirectory, settings));
  EXPECT_EQ(readDos("C:\\KESTRIL\\K.CNF"), asText(encodeSettings(settings)));

  SettingsBlock read;
  EXPECT_TRUE(readSettingsFile(*files, place, read));
  // Reading settles the data directory anew: with the program on C it becomes the startup
  // directory, C:\KESTRIL, whatever the block held. The other fields must come back as written.
  SettingsBlock expected = settings;
  expected.dataDirectory = place.startupDirectory;
  EXPECT_EQ(read, expected);
}

TEST_F(SettingsFileTest, MissingShortOrOtherVersionGivesTheDefaults) {
  const std::string good = asText(encodeSettings(customised()));
  std::string otherVersion = good;
  otherVersion[0] = 0x38;
  const std::string cases[] = {good.substr(0, kSettingsSize - 1), otherVersion, ""};
  for (const std::string& content : cases) {
    // Empty content stands for a missing file, so K.CNF is removed instead of written. The removal
    // has to succeed, so an earlier case must have left a file there.
    if (content.empty()) {
      ASSERT_TRUE(dos().remove("C:\\KESTRIL\\K.CNF").ok());
    } else {
      ASSERT_TRUE(writeDos("C:\\KESTRIL\\K.CNF", content));
    }
    // Starts from customised values, so a refused read has to put the defaults in place itself;
    // anything left over would show in the comparison.
    SettingsBlock read = customised();
    EXPECT_FALSE(readSettingsFile(*files, place, read)) << content.size();
    SettingsBlock expected = defaultSettings();
    expected.dataDirectory = place.startupDirectory;
    EXPECT_EQ(read, expected) << content.size();
  }
  EXPECT_TRUE(problems.messages.empty()) << "a first run is no problem to report";
}

TEST_F(SettingsFileTest, LongerFileIsReadForItsFirstBlock) {
  ASSERT_TRUE(writeDos("C:\\KESTRIL\\K.CNF", asText(encodeSettings(customised())) + "trailing"));
  SettingsBlock read;
  EXPECT_TRUE(readSettingsFile(*files, place, read));
  EXPECT_EQ(read.remindDays, 12);
}

TEST_F(SettingsFileTest, FailedWriteIsReportedAndAnswersFalse) {
  dos().faults().freeBytes['C'] = 500;
  // The OK is queued before the write because the message waits for an answer; with none queued
  // the wait throws AnswersExhausted, as the next test expects, and no false comes back.
  answer(Answer::Ok);
  EXPECT_FALSE(writeSettingsFile(*files, place.programDirectory, customised()));
  ASSERT_FALSE(problems.messages.empty());
  EXPECT_TRUE(problems.lastShowed("Disk is Full."));
}

TEST_F(SettingsFileTest, AWriteThatNeverEndsLeavesTheOldFile) {
  const std::string old = asText(encodeSettings(defaultSettings()));
  ASSERT_TRUE(writeDos("C:\\KESTRIL\\K.CNF", old));
  faults().failWriteNumber = 1;
  // The critical-error box offers only Retry, and nobody answers it: the
  // machine is switched off there.
  EXPECT_THROW((void)writeSettingsFile(*files, place.programDirectory, customised()), AnswersExhausted);
  EXPECT_TRUE(someWaitShowed("Disk unreadable or not formatted."));
  // The new contents go to a temporary file first, so a failure at the first write has not touched
  // K.CNF.
  EXPECT_EQ(hostFile("C:\\KESTRIL\\K.CNF"), old);
}

}  // namespace
}  // namespace kestril::test
