// File / Copy as the user meets it: the dialog, where the copy goes, the
// refusals, and the copies it makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/machine/disk_drives.h"
#include "storage/account_directory.h"
#include "storage/create_account.h"
#include "storage/dialogs/account_command.h"
#include "storage/transaction_changes.h"
#include "tests/account_dialogs/data_directory_fixture.h"

namespace kestril::test {
namespace {

// The opening date of the accounts. The date ranges in the tests are chosen around it and around
// the payment of March 2026.
constexpr PackedDate kMade = make_packed_date(2025, 6, 1);

// HOME exists on disk in every test but is not open until a test calls openHome, since the copy
// works on the open account.
class CopyAccountTest : public DataDirectoryTest {
 protected:
  CopyAccountTest() {
    program->floppyCount = 2;  // the profile's drives A: and B:
    const NewAccount home{.basePath = "C:\\DATA\\HOME", .openingBalance = 500, .date = kMade};
    EXPECT_TRUE(createAccountFiles(program->files, machine->bios(), program->accounts.clock, home));
    readDirectory(program->accounts, program->settings);
    EXPECT_TRUE(writeDirectory(program->accounts, program->settings));
  }
  // Opens HOME and adds one payment, so it holds an opening balance of 5.00 and a check for 4.00.
  // A failed assertion here leaves only this helper, and the test itself goes on.
  void openHome() {
    ASSERT_TRUE(openAccountByName(context(), "HOME"));
    TransactionValues rent{.date = make_packed_date(2026, 3, 1),
                           .amount = -400,
                           .checkNumber = "101  ",
                           .payee = "Rent",
                           .memo = "",
                           .cleared = ClearedStatus::NotCleared};
    ASSERT_TRUE(recordTransaction(program->accounts.account, rent).done());
  }
  bool exists(const std::string& dosPath) const { return std::filesystem::exists(machine->dos().hostPath(dosPath)); }
  // The dialog's fields: From, To, the check box, then the target.
  void typeTarget(const std::string& text) {
    // Three Tabs count from the From field, so this works only while the cursor is still there. A
    // test that has already moved on types the target itself.
    for (int i = 0; i < 3; ++i) backend->pushKey(keys::Tab);
    backend->pushText(text);
    backend->pushKey(keys::Enter);
  }
  // The result is dropped, because the tests judge the copy by the screens shown and the files
  // made.
  void copy() { (void)accountCommand(context(), AccountCommand::Copy); }
};

TEST_F(CopyAccountTest, WithoutAnOpenAccountThereIsNothingToCopy) {
  backend->pushKey(keys::Enter);
  copy();
  EXPECT_TRUE(someWaitShowed("You must first open the account"));
}

TEST_F(CopyAccountTest, ANewNameInTheDataDirectoryGetsAWholeCopyAndNoEntry) {
  openHome();
  typeTarget("backup");
  backend->pushKey(keys::Enter);  // the result
  copy();
  EXPECT_TRUE(someWaitShowed("Copy Current Account"));
  EXPECT_TRUE(someWaitShowed("Account copied successfully."));
  for (const char* extension : {".KCH", ".KIX", ".KML"})
    EXPECT_TRUE(exists(std::string("C:\\DATA\\BACKUP") + extension));
  // K.DIR still lists HOME alone: a copy within the data directory adds no entry.
  EXPECT_EQ(directoryOnDisk().size(), 1u);
  EXPECT_TRUE(program->accounts.account.isOpen());
  // The copy does not become the open account; HOME stays open where it was.
  EXPECT_EQ(program->accounts.basePath, "C:\\DATA\\HOME");
  EXPECT_EQ(program->settings.dataDirectory, "C:\\DATA");
}

TEST_F(CopyAccountTest, TheTargetsThatCannotBeAreRefusedWithTheDialogKept) {
  struct Case {
    std::string typed;
    std::string message;
  };
  // A bare name is looked for in the data directory, so "home" and the full path both lead back to
  // the open account. The asterisk is a wildcard in DOS and cannot be part of a file name.
  const std::vector<Case> cases = {{"home", "You cannot copy a file to itself."},
                                   {"C:\\DATA\\HOME", "You cannot copy a file to itself."},
                                   {"C:\\NOWHERE\\HOME", "Directory does not exist:"},
                                   {"BAD*NAME", "Please type a valid file name."}};
  openHome();
  for (const Case& c : cases) {
    // Keys left over from the case before would reach this case's dialog.
    backend->events.clear();
    typeTarget(c.typed);
    backend->pushKey(keys::Enter);  // the refusal
    backend->pushKey(keys::Esc);    // the dialog again: leave it
    copy();
    EXPECT_TRUE(someWaitShowed(c.message)) << c.typed;
    EXPECT_FALSE(someWaitShowed("Account copied successfully.")) << c.typed;
  }
}

TEST_F(CopyAccountTest, FromAfterToIsRefused) {
  openHome();
  // Six digits are enough, as the field supplies the slashes. With To at 01/01/25 the range ends
  // before it begins.
  backend->pushText("123126");  // From: 12/31/26, after the last transaction
  backend->pushKey(keys::Tab);
  backend->pushText("010125");  // To
  backend->pushKey(keys::Enter);
  backend->pushKey(keys::Enter);  // "Invalid Date"
  backend->pushKey(keys::Esc);
  copy();
  EXPECT_TRUE(someWaitShowed("\"To\" date must not precede \"From\" date."));
}

TEST_F(CopyAccountTest, ARangeWithNothingToCopyIsRefused) {
  openHome();
  // Eight Backspaces match the eight characters of a date such as 01/01/24.
  for (int i = 0; i < 8; ++i) backend->pushKey(keys::Backspace);
  backend->pushText("010124");  // From and To before the first transaction
  backend->pushKey(keys::Tab);
  for (int i = 0; i < 8; ++i) backend->pushKey(keys::Backspace);
  // The range covers 2024 only, while the account opens in June 2025, so no transaction falls
  // inside it.
  backend->pushText("123124");
  backend->pushKey(keys::Tab);  // the check box
  backend->pushKey(keys::Tab);
  // Two more Tabs have already led past the check box to the target, so typeTarget with its three
  // Tabs would not fit here.
  backend->pushText("early");
  backend->pushKey(keys::Enter);
  backend->pushKey(keys::Enter);  // "Nothing to Copy"
  backend->pushKey(keys::Esc);
  copy();
  EXPECT_TRUE(someWaitShowed("No transactions lie in this date range,"));
  // The refusal comes without leaving a file behind.
  EXPECT_FALSE(exists("C:\\DATA\\EARLY.KCH"));
}

TEST_F(CopyAccountTest, AnExistingAccountIsOverwrittenOnlyAfterYes) {
  // The opening balance differs from HOME's, so the file's bytes tell whether the account was
  // overwritten.
  const NewAccount other{.basePath = "C:\\DATA\\OTHER", .openingBalance = 7700, .date = kMade};
  ASSERT_TRUE(createAccountFiles(program->files, machine->bios(), program->accounts.clock, other));
  const std::string before = readFile(machine->dos().hostPath("C:\\DATA\\OTHER.KCH"));
  openHome();
  typeTarget("other");
  backend->pushKey(keys::Enter);  // No is highlighted
  copy();
  EXPECT_TRUE(someWaitShowed("Do you wish to overwrite this account?"));
  // After No the file must be the same byte for byte.
  EXPECT_EQ(readFile(machine->dos().hostPath("C:\\DATA\\OTHER.KCH")), before);
  // The second attempt starts with an empty queue and answers Yes, after which the bytes must
  // differ.
  backend->events.clear();
  typeTarget("other");
  backend->pushKey(keys::alt('y'));
  backend->pushKey(keys::Enter);  // the result
  copy();
  EXPECT_TRUE(someWaitShowed("Account copied successfully."));
  EXPECT_NE(readFile(machine->dos().hostPath("C:\\DATA\\OTHER.KCH")), before);
}

TEST_F(CopyAccountTest, ARangeCopyElsewhereGetsAnEntryInItsDirectory) {
  // The directory has to exist beforehand, since a copy does not make it but reports that it is
  // missing.
  ASSERT_TRUE(machine->dos().makeDirectory("C:\\ARC").ok());
  openHome();
  // The range starts after the opening date of June 2025, so the opening transaction itself lies
  // outside it.
  backend->pushText("010126");    // From: the opening balance is carried
  typeTarget("C:\\ARC\\NEWYR");   // the field's twelve characters
  backend->pushKey(keys::Enter);  // the result
  copy();
  EXPECT_TRUE(someWaitShowed("Account copied successfully."));
  // A directory other than the data directory gets its own K.DIR. With its single entry the file
  // is 36 bytes long, and the entry begins with the name padded to eight characters.
  const std::string kdir = readFile(machine->dos().hostPath("C:\\ARC\\K.DIR"));
  ASSERT_EQ(kdir.size(), 36u);
  EXPECT_EQ(kdir.substr(0, 8), "NEWYR   ");
  EXPECT_EQ(directoryOnDisk().size(), 1u);  // the data directory's K.DIR as it was
  EXPECT_EQ(program->settings.dataDirectory, "C:\\DATA");
}

TEST_F(CopyAccountTest, ACopyToAFloppyAsksForTheTargetDisk) {
  DiskDrives drives(machine->profile(), machine->dos());
  // These calls give back something that counts as true on failure, hence ASSERT_FALSE: the test
  // goes on only with the disk made and inserted.
  ASSERT_FALSE(drives.makeBlankDisk("BACKUP", "BACKUP"));
  ASSERT_FALSE(drives.insert('A', "BACKUP"));
  openHome();
  // A drive alone is a complete target: the copy keeps the open account's name and becomes
  // A:\HOME.
  typeTarget("a:");
  backend->pushKey(keys::Enter);  // "Insert target disk in drive A."
  backend->pushKey(keys::Enter);  // the result
  copy();
  EXPECT_TRUE(someWaitShowed("Insert target disk in drive A."));
  EXPECT_TRUE(someWaitShowed("Account copied successfully."));
  EXPECT_TRUE(exists("A:\\HOME.KCH"));
  EXPECT_EQ(program->settings.dataDirectory, "C:\\DATA");
}

TEST_F(CopyAccountTest, AWriteProtectedDiskCopiesNothingAndSaysSo) {
  DiskDrives drives(machine->profile(), machine->dos());
  ASSERT_FALSE(drives.makeBlankDisk("BACKUP", "BACKUP"));
  ASSERT_FALSE(drives.insert('A', "BACKUP"));
  ASSERT_FALSE(drives.setWriteProtected("BACKUP", true));
  openHome();
  // The dialog accepts the target as before; the protection only shows once the copy tries to
  // write.
  typeTarget("a:");
  backend->pushKey(keys::Enter);                            // "Insert target disk in drive A."
  for (int i = 0; i < 5; ++i) backend->pushKey(keys::Esc);  // Cancel to the disk's problem, OK to the rest
  copy();
  EXPECT_TRUE(someWaitShowed("Account NOT copied."));
  // No data file may remain on the floppy, and the source account must still be open after the
  // failure.
  EXPECT_FALSE(exists("A:\\HOME.KCH"));
  EXPECT_TRUE(program->accounts.account.isOpen());
}

}  // namespace
}  // namespace kestril::test
