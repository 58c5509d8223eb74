// File / Delete and File / Rename: the chosen account's three files and
// its K.DIR entry, the warnings, and what a power cut part way leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/machine/fault_plan.h"
#include "storage/account_directory.h"
#include "storage/create_account.h"
#include "storage/dialogs/account_command.h"
#include "tests/account_dialogs/data_directory_fixture.h"

namespace kestril::test {
namespace {

constexpr PackedDate kMade = make_packed_date(2026, 12, 1);

// The tests queue their keys first and then run the command, which reads them as its boxes come
// up. Results are judged from the files on the host disk and from K.DIR, not from what the command
// returns.
class AccountRemovalTest : public DataDirectoryTest {
 protected:
  // The account files are made first, then read into the list, and the list is written out, so
  // K.DIR starts with both HOME and WORK.
  AccountRemovalTest() {
    for (const char* name : {"HOME", "WORK"}) makeAccount(name);
    readDirectory(program->accounts, program->settings);
    EXPECT_TRUE(writeDirectory(program->accounts, program->settings));
  }
  void makeAccount(const std::string& name) {
    const std::string base = std::string(kDataDirectory) + "\\" + name;
    const NewAccount account{.basePath = base, .openingBalance = 500, .date = kMade};
    EXPECT_TRUE(createAccountFiles(program->files, machine->bios(), program->accounts.clock, account));
  }
  bool hasFile(const std::string& name) const {
    return std::filesystem::exists(machine->dos().hostPath(std::string(kDataDirectory) + "\\" + name));
  }
  // Gives 0 to 3, so a delete or rename that stopped half way shows up as 1 or 2.
  int filesOf(const std::string& name) const {
    int count = 0;
    for (const char* extension : {".KCH", ".KIX", ".KML"}) count += hasFile(name + extension) ? 1 : 0;
    return count;
  }
  // Names come back as stored, padded with blanks to eight characters, which is why the tests
  // compare with "HOME    ".
  std::vector<std::string> namesInDirectory() {
    std::vector<std::string> names;
    for (const DirectoryEntry& e : directoryOnDisk()) names.push_back(e.name);
    return names;
  }
  // The chooser's text replaced by `name`, then Enter.
  void choose(const std::string& name) {
    backend->pushText(name);
    backend->pushKey(keys::Enter);
  }
  void typeNewName(const std::string& name) {
    // Twelve Backspaces are more than the eight characters of an account name, so the old name is
    // gone before the new one is typed.
    for (int i = 0; i < 12; ++i) backend->pushKey(keys::Backspace);
    choose(name);
  }
};

TEST_F(AccountRemovalTest, DeleteRemovesTheThreeFilesAndTheEntryAfterTheWarning) {
  choose("WORK");
  // Alt+Y answers Yes at once, wherever the highlight stands.
  backend->pushKey(keys::alt('y'));
  (void)accountCommand(context(), AccountCommand::Delete);
  EXPECT_TRUE(someWaitShowed("You are about to permanently delete"));
  EXPECT_EQ(filesOf("WORK"), 0);
  EXPECT_EQ(filesOf("HOME"), 3);
  EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"HOME    "});
}

TEST_F(AccountRemovalTest, TheWarningStartsOnNoAndNoDeletesNothing) {
  choose("WORK");
  backend->pushKey(keys::Enter);  // No is highlighted
  backend->pushKey(keys::Esc);    // the chooser stays open
  (void)accountCommand(context(), AccountCommand::Delete);
  EXPECT_EQ(filesOf("WORK"), 3);
  EXPECT_EQ(namesInDirectory(), (std::vector<std::string>{"HOME    ", "WORK    "}));
}

TEST_F(AccountRemovalTest, DeletingTheOpenAccountLeavesNoAccountOpen) {
  // The account is opened first, so the delete has to close it and also clear its name from the
  // settings.
  ASSERT_TRUE(openAccountByName(context(), "HOME"));
  choose("HOME");
  backend->pushKey(keys::alt('y'));
  (void)accountCommand(context(), AccountCommand::Delete);
  EXPECT_FALSE(program->accounts.account.isOpen());
  EXPECT_EQ(program->settings.currentAccount, "");
  EXPECT_EQ(filesOf("HOME"), 0);
  EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"WORK    "});
}

TEST_F(AccountRemovalTest, AFileThatCannotBeDeletedIsReportedAndTheRestStillGo) {
  // One file is taken away beforehand, so that deleting it fails. The command must report this and
  // still remove the other two files and the entry.
  std::filesystem::remove(machine->dos().hostPath("C:\\DATA\\WORK.KML"));
  choose("WORK");
  backend->pushKey(keys::alt('y'));
  backend->pushKey(keys::Enter);
  (void)accountCommand(context(), AccountCommand::Delete);
  EXPECT_TRUE(someWaitShowed("Problem Deleting Account"));
  EXPECT_TRUE(someWaitShowed("because they were marked `read-only.'"));
  EXPECT_EQ(filesOf("WORK"), 0);
  EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"HOME    "});
}

TEST_F(AccountRemovalTest, RenameMovesTheFilesAndTheEntry) {
  choose("WORK");
  // Typed in small letters; the files and the entry get the name in capitals.
  typeNewName("office");
  (void)accountCommand(context(), AccountCommand::Rename);
  EXPECT_TRUE(someWaitShowed("Enter New Account Name"));
  EXPECT_EQ(filesOf("WORK"), 0);
  EXPECT_EQ(filesOf("OFFICE"), 3);
  EXPECT_EQ(namesInDirectory(), (std::vector<std::string>{"HOME    ", "OFFICE  "}));
}

TEST_F(AccountRemovalTest, RenamingOntoAnExistingAccountIsRefusedAndChangesNothing) {
  choose("HOME");
  typeNewName("WORK");
  backend->pushKey(keys::Enter);  // the problem box
  backend->pushKey(keys::Esc);    // the chooser stays open
  (void)accountCommand(context(), AccountCommand::Rename);
  EXPECT_TRUE(someWaitShowed("Can't rename the account.  Make sure"));
  // Both accounts must keep all three files: a refusal after the first file had moved would leave
  // 2 here.
  EXPECT_EQ(filesOf("HOME"), 3);
  EXPECT_EQ(filesOf("WORK"), 3);
  EXPECT_EQ(namesInDirectory(), (std::vector<std::string>{"HOME    ", "WORK    "}));
}

TEST_F(AccountRemovalTest, RenamingTheOpenAccountOpensItUnderItsNewName) {
  ASSERT_TRUE(openAccountByName(context(), "HOME"));
  choose("HOME");
  typeNewName("HOUSE");
  (void)accountCommand(context(), AccountCommand::Rename);
  EXPECT_TRUE(program->accounts.account.isOpen());
  EXPECT_EQ(program->accounts.basePath, "C:\\DATA\\HOUSE");
  // The settings hold the name padded to eight characters, while the base path above ends in the
  // bare name.
  EXPECT_EQ(program->settings.currentAccount, "HOUSE   ");
  EXPECT_EQ(filesOf("HOUSE"), 3);
}

// A cut at each change of the rename or the delete: the next start finds
// an account that opens (perhaps after rebuilding its speedup file), under
// the old or the new name, or none at all.
TEST_F(AccountRemovalTest, APowerCutPartWayLeavesAnAccountThatOpensOrNone) {
  // Three cuts for the rename and three for the delete make six runs, each starting from a whole
  // HOME and WORK.
  for (const bool deleting : {false, true}) {
    for (std::uint64_t cut = 0; cut < 3; ++cut) {
      const std::string step = (deleting ? "delete" : "rename") + std::string(" cut ") + std::to_string(cut);
      choose("WORK");
      if (deleting)
        backend->pushKey(keys::alt('y'));
      else
        typeNewName("OFFICE");
      // The cut is set only now, after the setup has written its files, so that the count covers
      // the command's own changes.
      machine->dos().faults().cutAfterWrites = cut;
      // The cut comes out of the command as an exception, so nothing after the failing change
      // runs.
      EXPECT_THROW((void)accountCommand(context(), deleting ? AccountCommand::Delete : AccountCommand::Rename),
                   PowerCut)
          << step;
      // The restart brings up a program that has to be told its data directory again. Keys the
      // broken command never read are dropped, or they would answer the questions that follow.
      restart();
      program->settings.dataDirectory = kDataDirectory;
      backend->events.clear();
      for (int i = 0; i < 4; ++i) backend->pushKey(keys::Enter);  // the questions of a repair
      // The .KCH file decides which name the account goes by. Finding it under both names would
      // mean two accounts where there was one. Finding neither is allowed, and then there is
      // nothing to open.
      const bool old = hasFile("WORK.KCH"), renamed = hasFile("OFFICE.KCH");
      EXPECT_FALSE(old && renamed) << step;
      readDirectory(program->accounts, program->settings);
      if (old || renamed) {
        EXPECT_TRUE(openAccountByName(context(), old ? "WORK" : "OFFICE")) << step;
      }
      // The account is closed before its files are removed from the host disk below.
      closeOpenAccount(context());
      // Back to HOME and WORK for the next cut.
      for (const char* name : {"WORK", "OFFICE"})
        for (const char* extension : {".KCH", ".KIX", ".KML"})
          std::filesystem::remove(machine->dos().hostPath(std::string("C:\\DATA\\") + name + extension));
      // Only WORK is made again, because the command never chose HOME. Reading and rewriting the
      // list then brings K.DIR back in line with the files, whichever entry the cut left there.
      makeAccount("WORK");
      readDirectory(program->accounts, program->settings);
      ASSERT_TRUE(writeDirectory(program->accounts, program->settings));
      // Enters that no repair question used would otherwise go to the next run's chooser.
      backend->events.clear();
    }
  }
}

}  // namespace
}  // namespace kestril::test
