// Which accounts of a data directory take part in the reminder.
#include "duewatch/account_table.h"

#include <gtest/gtest.h>

namespace kestril::duewatch {
namespace {

// The names keep their padding, so callers must compare with all eight characters, as in "NEW
// ".
std::vector<std::string> namesOf(const std::vector<AccountDates>& accounts) {
  std::vector<std::string> names;
  for (const auto& account : accounts) names.push_back(account.name);
  return names;
}

// Table names are padded to eight characters and file names are not, so matching has to ignore the
// padding. The order of the files does not matter.
TEST(AccountTable, EntriesWithoutDataFileTakeNoPart) {
  const auto accounts =
      accountsWithDataFiles({{"BILLS   ", 1, 2}, {"CHECKING", 3, 4}, {"OLD     ", 5, 6}}, {"CHECKING", "BILLS"});
  EXPECT_EQ(accounts, (std::vector<AccountDates>{{"BILLS   ", 1, 2}, {"CHECKING", 3, 4}}));
}

// CAR is listed after ZOO among the files but lands between BILLS and SAVINGS. Joined names are
// padded like the others and get 0 for both dates.
TEST(AccountTable, DataFilesWithoutEntryJoinInNameOrderWithoutDates) {
  const auto accounts =
      accountsWithDataFiles({{"BILLS   ", 1, 2}, {"SAVINGS ", 3, 4}}, {"SAVINGS", "ZOO", "CAR", "BILLS"});
  EXPECT_EQ(accounts, (std::vector<AccountDates>{
                          {"BILLS   ", 1, 2}, {"CAR     ", 0, 0}, {"SAVINGS ", 3, 4}, {"ZOO     ", 0, 0}}));
}

// The spelling of the entry is kept, not that of the file.
TEST(AccountTable, NamesMatchWithoutRegardToCase) {
  const auto accounts = accountsWithDataFiles({{"Home    ", 7, 8}}, {"HOME"});
  EXPECT_EQ(accounts, (std::vector<AccountDates>{{"Home    ", 7, 8}}));
}

TEST(AccountTable, NoEntriesAndNoFilesGiveNothing) {
  EXPECT_TRUE(accountsWithDataFiles({}, {}).empty());
  EXPECT_TRUE(accountsWithDataFiles({{"CHECKING", 1, 1}}, {}).empty());
}

// Files A100 to A148 without A110 make 48 names, which fills the table. NEW finds no room and ends
// the listing, so A149 is lost although it has both an entry and a file.
TEST(AccountTable, AFullTableEndsTheListing) {
  std::vector<AccountDates> entries;
  std::vector<std::string> files;
  for (int i = 0; i < 50; ++i) {
    const std::string name = "A" + std::to_string(100 + i);
    entries.push_back({name + "    ", 1, 1});
    // A110 gets no file, so its entry has to drop out and must not use up one of the 48 places.
    if (i != 10) files.push_back(name);
  }
  // A149 is the last file listed; it comes after a new name that no longer fits.
  files.insert(files.end() - 1, "NEW");
  const auto accounts = accountsWithDataFiles(entries, files);
  const auto names = namesOf(accounts);
  EXPECT_EQ(accounts.size(), 48u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "A110    "), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "A149    "), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "NEW     "), 0);
}

}  // namespace
}  // namespace kestril::duewatch
