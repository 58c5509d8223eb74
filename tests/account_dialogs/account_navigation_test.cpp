// What a text typed into the account chooser or the new-account dialog
// leads to.
#include "storage/dialogs/account_navigation.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/account_directory.h"
#include "storage/account_paths.h"
#include "tests/account_dialogs/data_directory_fixture.h"

namespace kestril::test {
namespace {

// Each test starts with three accounts: HOME in the data directory, ARCHIVE one level below it and
// WORK in a directory beside it. Together they let a typed text lead down, up or across the disk.
class AccountNavigationTest : public DataDirectoryTest {
 protected:
  // The folders are made before the files that go into them, and the list is read last, so that it
  // already holds HOME when a test begins.
  AccountNavigationTest() {
    for (const char* folder : {"C:\\DATA\\OLD", "C:\\OTHER"}) (void)machine->dos().makeDirectory(folder);
    for (const char* file : {"C:\\DATA\\HOME.KCH", "C:\\DATA\\OLD\\ARCHIVE.KCH", "C:\\OTHER\\WORK.KCH"})
      writeDosFile(file, 96);
    readDirectory(program->accounts, program->settings);
  }

  // Resolves `text`, answering any box with Enter; the box's lines, if one came.
  TypedResolution resolve(const std::string& text, bool newAccount = false) {
    // The key is queued before the call, because a box waits for its answer inside the call.
    backend->pushKey(keys::Enter);
    return newAccount ? resolveNewAccountText(context(), text) : resolveChosenText(context(), text);
  }
  const std::string& dataDirectory() const { return program->settings.dataDirectory; }
};

TEST_F(AccountNavigationTest, ANameOfTheListIsTheChoice) {
  const TypedResolution r = resolve("HOME");
  EXPECT_EQ(r.target, TypedTarget::Account);
  EXPECT_EQ(r.name, "HOME");
  EXPECT_EQ(dataDirectory(), "C:\\DATA");
}

TEST_F(AccountNavigationTest, SubdirectoriesAndPathsAreEnteredAndListed) {
  // The cases cover a name below the current directory, the parent, a full path, and a path from
  // the root that takes its drive from the data directory: \OTHER becomes C:\OTHER.
  const struct {
    const char* typed;
    const char* directory;
    // Null where no account is looked for, as in the root directory.
    const char* account;  // an account the new list holds
  } cases[] = {{"OLD", "C:\\DATA\\OLD", "ARCHIVE"},
               {"..", "C:\\", nullptr},
               {"C:\\OTHER", "C:\\OTHER", "WORK"},
               {"\\OTHER", "C:\\OTHER", "WORK"}};
  for (const auto& c : cases) {
    // Every case starts again from C:\DATA, since the one before moved the directory. Without
    // this, ".." would follow "OLD" and lead from C:\DATA\OLD to C:\DATA instead of C:\.
    program->settings.dataDirectory = "C:\\DATA";
    readDirectory(program->accounts, program->settings);
    const TypedResolution r = resolve(c.typed);
    EXPECT_EQ(r.target, TypedTarget::Directory) << c.typed;
    EXPECT_EQ(dataDirectory(), c.directory) << c.typed;
    if (c.account) {
      EXPECT_NE(program->accounts.list.findAccount(c.account), nullptr) << c.typed;
    }
  }
}

TEST_F(AccountNavigationTest, APathToAnAccountEntersItsDirectoryAndChoosesIt) {
  const TypedResolution r = resolve("C:\\OTHER\\WORK");
  EXPECT_EQ(r.target, TypedTarget::Account);
  EXPECT_EQ(r.name, "WORK");
  EXPECT_EQ(dataDirectory(), "C:\\OTHER");
}

TEST_F(AccountNavigationTest, BadDrivesDirectoriesAndNamesAreReported) {
  const struct {
    const char* typed;
    const char* line;
    // Whether the box repeats the typed text; the drive message does not.
    bool showsText;
  } cases[] = {{"Q:", "Please enter a valid drive name.", false},
               {"C:\\NOPE\\X", "Error attempting to open directory:", true},
               {"NOPE", "Unable to find bank account:", true},
               {"C:\\OTHER\\NOPE", "Unable to find bank account:", true}};
  for (const auto& c : cases) {
    // A larger count afterwards proves that this case raised a box, so back() cannot be the screen
    // of an earlier case.
    const std::size_t waits = backend->waitedScreens.size();
    EXPECT_EQ(resolve(c.typed).target, TypedTarget::Failed) << c.typed;
    ASSERT_GT(backend->waitedScreens.size(), waits) << c.typed;
    EXPECT_TRUE(showed(backend->waitedScreens.back(), c.line)) << c.typed;
    EXPECT_EQ(showed(backend->waitedScreens.back(), c.typed), c.showsText) << c.typed;
  }
}

TEST_F(AccountNavigationTest, ANewAccountsDirectoryIsEnteredAndItsNameNeedNotExist) {
  const TypedResolution r = resolve("C:\\OTHER\\NEW", true);
  EXPECT_EQ(r.target, TypedTarget::Account);
  EXPECT_EQ(r.name, "NEW");
  EXPECT_EQ(dataDirectory(), "C:\\OTHER");
  // The name may be new, but its directory must exist.
  EXPECT_EQ(resolve("C:\\NOPE\\NEW", true).target, TypedTarget::Failed);
}

TEST(AccountPaths, TypedTextsSplitIntoDirectoryAndName) {
  const struct {
    const char* text;
    const char* directory;
    const char* name;
  } cases[] = {{"HOME", "", "HOME"},         {"A:HOME", "A:", "HOME"},
               {"C:\\HOME", "C:\\", "HOME"}, {"C:\\DATA\\HOME", "C:\\DATA", "HOME"},
               {"\\HOME", "\\", "HOME"},     {"DATA\\HOME", "DATA", "HOME"}};
  for (const auto& c : cases) {
    const SplitName split = splitTypedName(c.text);
    EXPECT_EQ(split.directory, c.directory) << c.text;
    EXPECT_EQ(split.name, c.name) << c.text;
  }
  EXPECT_EQ(directoryOfBasePath("C:\\DATA\\HOME", "A:"), "C:\\DATA");
  EXPECT_EQ(directoryOfBasePath("C:\\HOME", "A:"), "C:\\");
  // A base path with no directory takes only the drive of the second argument: A:\X gives A:.
  EXPECT_EQ(directoryOfBasePath("HOME", "A:\\X"), "A:");
  EXPECT_EQ(joinPath("C:\\", "K.DIR"), "C:\\K.DIR");
  EXPECT_EQ(joinPath("C:\\DATA", "K.DIR"), "C:\\DATA\\K.DIR");
  // No backslash is added after a bare drive, since A:\K.DIR would mean the root and A:K.DIR means
  // the drive's current directory.
  EXPECT_EQ(joinPath("A:", "K.DIR"), "A:K.DIR");
}

}  // namespace
}  // namespace kestril::test
