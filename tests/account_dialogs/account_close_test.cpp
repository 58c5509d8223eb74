// Opening an account by name and recording its figures in K.DIR when the
// program closes it.
#include <gtest/gtest.h>

#include <string>

#include "storage/account_directory.h"
#include "storage/create_account.h"
#include "storage/dialogs/account_command.h"
#include "tests/account_dialogs/data_directory_fixture.h"

namespace kestril::test {
namespace {

// Date of the opening balance, and so also the date expected for the check to print. It differs
// from kGroupDue, so the two cannot be swapped unnoticed.
constexpr PackedDate kOpened = make_packed_date(2026, 12, 1);
constexpr PackedDate kGroupDue = make_packed_date(2027, 1, 15);

// Each test starts with HOME created on disk but not yet open.
class AccountCloseTest : public DataDirectoryTest {
 protected:
  AccountCloseTest() {
    const NewAccount home{.basePath = "C:\\DATA\\HOME", .openingBalance = 500, .date = kOpened};
    // A constructor cannot use the ASSERT macros, since they return from the function, so a failed
    // creation is only recorded here.
    EXPECT_TRUE(createAccountFiles(program->files, machine->bios(), program->accounts.clock, home));
    readDirectory(program->accounts, program->settings);
  }
};

TEST_F(AccountCloseTest, OpeningByNameMakesItTheCurrentAccount) {
  ASSERT_TRUE(openAccountByName(context(), "HOME"));
  EXPECT_TRUE(program->accounts.account.isOpen());
  EXPECT_EQ(program->accounts.basePath, "C:\\DATA\\HOME");
  EXPECT_EQ(program->settings.currentAccount, "HOME    ");
}

TEST_F(AccountCloseTest, ANearlyFullDiskIsWarnedAboutBeforeTheOpen) {
  program->accounts.freeSpace = 4999;
  // Queued before the call because the warning waits for a key inside it; the open then goes on
  // and succeeds.
  backend->pushKey(keys::Enter);
  ASSERT_TRUE(openAccountByName(context(), "HOME"));
  EXPECT_TRUE(someWaitShowed("This disk is nearly full.  Please delete unneeded"));
  EXPECT_TRUE(someWaitShowed("files or copy your account(s) to a new disk."));
}

TEST_F(AccountCloseTest, AFailedOpenClearsTheCurrentAccount) {
  backend->pushKey(keys::Enter);  // "Unable to load account"
  EXPECT_FALSE(openAccountByName(context(), "NONE"));
  EXPECT_FALSE(program->accounts.account.isOpen());
  EXPECT_EQ(program->settings.currentAccount, "");
}

TEST_F(AccountCloseTest, ClosingRecordsTheSizeTheFirstCheckToPrintAndTheNextGroup) {
  ASSERT_TRUE(openAccountByName(context(), "HOME"));
  OpenAccount& account = program->accounts.account;
  // The opening balance stands in for a check waiting to be printed.
  IndexEntry& entry = account.index().entryAt(1);
  // The entry keeps its date, kOpened, which closing should therefore record as the next check.
  entry.entryFlags = with_transaction_kind(entry.entryFlags, TransactionKind::CheckToPrint);
  MemorizedList* list = program->accounts.memorizedList.list();
  ASSERT_NE(list, nullptr);
  TransactionGroup group = list->group(1);
  group.defined = true;
  group.nextDate = kGroupDue;
  // group is a copy, so the change reaches the list only through setGroup, and the due date has to
  // be recomputed after that.
  list->setGroup(1, group);
  list->recomputeGroupDueDate();

  closeOpenAccount(context());
  EXPECT_FALSE(account.isOpen());
  const std::vector<DirectoryEntry> written = directoryOnDisk();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].name, "HOME    ");
  // 2 × 96 is 192 bytes, which is recorded as 1 and not cut down to 0.
  EXPECT_EQ(written[0].sizeK, 1);  // two records of 96 bytes
  EXPECT_EQ(written[0].nextCheck, kOpened);
  EXPECT_EQ(written[0].nextGroup, kGroupDue);
  EXPECT_EQ(program->settings.earliestCheckToPrint, kOpened);
  EXPECT_EQ(program->settings.earliestGroupDue, kGroupDue);
}

TEST_F(AccountCloseTest, ClosingWithoutAnOpenAccountWritesNothing) {
  closeOpenAccount(context());
  // The fixture's own setup leaves no K.DIR either, so a file found here would have come from the
  // close.
  EXPECT_FALSE(machine->dos().attributes("C:\\DATA\\K.DIR").ok());
}

}  // namespace
}  // namespace kestril::test
