// The account list of a data directory: K.DIR combined with the account
// files, subdirectories and drives the disk holds, and K.DIR written back.
#include "storage/account_directory.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/storage/account_directory_fixture.h"

namespace kestril::test {
namespace {

// Runs the account list through its full cycle: files and a K.DIR are put in the data directory,
// readDirectory merges them into the list, and writeDirectory stores the list again and updates
// the settings. Size comes from the files, while due dates come from K.DIR or from
// updateAccountEntry. The list and its changed flag live in the shared AccountState, so a write
// works on what the last read left there.
class AccountDirectoryTest : public AccountDirectoryTestBase {
 protected:
  // Cuts each line before the date column, since dates and sizes vary with the files. Drive
  // entries are shorter than 14 characters and come through whole.
  std::vector<std::string> shownLines() const {
    std::vector<std::string> lines;
    for (const AccountListEntry& e : accounts->list.entries()) lines.push_back(e.display.substr(0, 14));
    return lines;
  }
  AccountList& list() { return accounts->list; }
};

TEST_F(AccountDirectoryTest, WithoutKDirEveryAccountFileIsListedAndANewKDirIsWritten) {
  writeDosFile("C:\\DATA\\HOME.KCH", 96 * 11);
  writeDosFile("C:\\DATA\\CAR.KCH", 0);
  writeDosFile("C:\\DATA\\NOTES.TXT", 10);
  (void)dos().makeDirectory("C:\\DATA\\OLD");
  readDirectory(*accounts, settings);
  EXPECT_EQ(shownLines(), (std::vector<std::string>{"CAR           ", "HOME          ", "[..]          ",
                                                    "[OLD]         ", "[A:]", "[B:]", "[C:]"}));
  // The scan found accounts that K.DIR lacked, so the flag is set; a successful write clears it.
  EXPECT_TRUE(accounts->directoryChanged);
  ASSERT_TRUE(writeDirectory(*accounts, settings));
  const std::vector<DirectoryEntry> written = directoryOnDisk();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].name, "CAR     ");
  EXPECT_EQ(written[0].sizeK, 0);
  EXPECT_EQ(written[1].name, "HOME    ");
  // 96 * 11 = 1056 bytes, just over 1K, rounds up to 2. The empty CAR file stays at 0.
  EXPECT_EQ(written[1].sizeK, 2);
  EXPECT_NE(written[1].date, 0);
  EXPECT_EQ(written[1].nextCheck, 0);
  EXPECT_EQ(written[1].nextGroup, 0);
  EXPECT_FALSE(accounts->directoryChanged);
}

TEST_F(AccountDirectoryTest, AnEntryWhoseFileIsGoneLeavesTheListAndTheNextKDir) {
  writeDosFile("C:\\DATA\\HOME.KCH", 96 * 2);
  // GONE has no file and must vanish. HOME claims 9K, but its 192 bytes make it 1K, while its due
  // dates have no other source and are kept.
  writeDirectoryFile({{.name = "GONE    ", .sizeK = 3, .nextCheck = 0x2222},
                      {.name = "HOME    ", .sizeK = 9, .nextCheck = 0x3333, .nextGroup = 0x4444}});
  readDirectory(*accounts, settings);
  ASSERT_EQ(list().accountCount(), 1u);
  const DirectoryEntry home = list().accounts()[0];
  EXPECT_EQ(home.name, "HOME    ");
  EXPECT_EQ(home.sizeK, 1) << "from the file";
  EXPECT_EQ(home.nextCheck, 0x3333) << "kept from K.DIR";
  EXPECT_EQ(home.nextGroup, 0x4444);
  ASSERT_TRUE(writeDirectory(*accounts, settings));
  EXPECT_EQ(directoryOnDisk(), std::vector<DirectoryEntry>{home});
}

TEST_F(AccountDirectoryTest, WritingSetsTheEarliestDueDatesOfTheSettings) {
  for (const char* name : {"A", "B", "C"}) writeDosFile(std::string("C:\\DATA\\") + name + ".KCH", 96);
  // A due date of 0 means none and must not win as the smallest. The checks give 0x2000 from
  // 0x3000 and 0x2000, and B alone supplies the group date.
  writeDirectoryFile({{.name = "A       ", .nextCheck = 0x3000},
                      {.name = "B       ", .nextCheck = 0x2000, .nextGroup = 0x5000},
                      {.name = "C       "}});
  readDirectory(*accounts, settings);
  ASSERT_TRUE(writeDirectory(*accounts, settings));
  EXPECT_EQ(settings.earliestCheckToPrint, 0x2000);
  EXPECT_EQ(settings.earliestGroupDue, 0x5000);

  // B and C still have files but are no longer in K.DIR, so they return without due dates. With
  // none left, the settings must go back to 0 rather than keep the earlier values.
  writeDirectoryFile({{.name = "A       "}});
  readDirectory(*accounts, settings);
  ASSERT_TRUE(writeDirectory(*accounts, settings));
  EXPECT_EQ(settings.earliestCheckToPrint, 0);
  EXPECT_EQ(settings.earliestGroupDue, 0);
}

TEST_F(AccountDirectoryTest, WritingKeepsDueDatesAnotherProgramWroteSinceTheListWasRead) {
  for (const char* name : {"HOME", "WORK"}) writeDosFile(std::string("C:\\DATA\\") + name + ".KCH", 96 * 2);
  writeDirectoryFile({{.name = "HOME    ", .nextCheck = 0x1111}, {.name = "WORK    ", .nextCheck = 0x2222}});
  readDirectory(*accounts, settings);
  // HOME's figures are worked out here; WORK was open in another program,
  // which recorded newer ones meanwhile.
  ASSERT_TRUE(updateAccountEntry(list(), "HOME", {.recordCount = 1, .firstCheckToPrint = 0x3333}));
  writeDirectoryFile(
      {{.name = "HOME    ", .nextCheck = 0x1111}, {.name = "WORK    ", .nextCheck = 0x4444, .nextGroup = 0x5555}});
  // Writing has to look at K.DIR again. HOME was updated here, so 0x3333 replaces the 0x1111 on
  // disk; WORK was not, so the newer 0x4444 and 0x5555 on disk replace the 0x2222 read earlier.
  // The earliest check is then HOME's 0x3333.
  ASSERT_TRUE(writeDirectory(*accounts, settings));
  const std::vector<DirectoryEntry> written = directoryOnDisk();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].nextCheck, 0x3333);
  EXPECT_EQ(written[1].nextCheck, 0x4444);
  EXPECT_EQ(written[1].nextGroup, 0x5555);
  EXPECT_EQ(settings.earliestCheckToPrint, 0x3333);
}

TEST_F(AccountDirectoryTest, AtMostFiftyEntriesAreListedAndTheWarningComesOncePerRun) {
  for (int i = 0; i < 60; ++i) writeDosFile("C:\\DATA\\ACCT" + std::to_string(10 + i) + ".KCH", 96);
  answer(Answer::Ok);
  readDirectory(*accounts, settings);
  EXPECT_EQ(list().size(), kAccountListLimit);
  // Of the 60 files 47 are listed, and with three drives the limit of 50 is reached, which leaves
  // no room for the [..] entry.
  EXPECT_EQ(list().accountCount(), kAccountListLimit - 3) << "the three drives keep their places";
  EXPECT_EQ(list().entries().back().display, "[C:]");
  EXPECT_TRUE(someWaitShowed("Too Many Files in Directory"));
  EXPECT_TRUE(someWaitShowed("Only the first 50 accounts/directories/drives"));
  // Counted before the second read, so a repeated warning would raise the number.
  const std::size_t waits = problems.messages.size();
  readDirectory(*accounts, settings);
  EXPECT_EQ(problems.messages.size(), waits) << "no second warning";
}

TEST_F(AccountDirectoryTest, TheOpenAccountsEntryCountsItsRecordsAndDueDates) {
  writeDosFile("C:\\DATA\\HOME.KCH", 96);
  readDirectory(*accounts, settings);
  const OpenAccountFigures figures{.recordCount = 10, .firstCheckToPrint = 0x1234, .groupDue = 0x2345};
  // The name is given in lower case and unpadded, yet must match. The result tells whether the
  // entry changed: the same figures again, or an unknown account, give false.
  EXPECT_TRUE(updateAccountEntry(list(), "home", figures));
  const DirectoryEntry home = list().accounts()[0];
  EXPECT_EQ(home.sizeK, 2);  // 11 records of 96 bytes
  EXPECT_EQ(home.nextCheck, 0x1234);
  EXPECT_EQ(home.nextGroup, 0x2345);
  EXPECT_FALSE(updateAccountEntry(list(), "HOME", figures)) << "nothing new";
  EXPECT_FALSE(updateAccountEntry(list(), "OTHER", figures));
}

}  // namespace
}  // namespace kestril::test
