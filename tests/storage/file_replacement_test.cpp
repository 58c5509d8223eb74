// Writing a whole file through a temporary file that replaces it: the
// temporary names, and the old file kept whole when the write fails.
#include "storage/file_replacement.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/machine/dos_paths.h"
#include "tests/storage/disk_fixture.h"

namespace kestril::test {
namespace {

// Replaces files through a temporary one on a simulated DOS disk and checks what is left
// afterwards. The first test pins the rule for the temporary name: the last character of a
// three-letter extension becomes "$", a shorter extension gains one, a longer one is cut to two
// first, and one ending in "$" takes "~" so that the name differs from the file's own. The other
// tests write through replaceWith, once with success and then under a series of disk faults, where
// the old bytes must survive and the temporary file must be gone.
TEST(TemporaryPath, IsAValidNameBesideTheFileWithItsExtensionMarked) {
  const struct {
    const char* path;
    const char* temporary;
  } cases[] = {
      {"C:\\KESTRIL\\K.CNF", "C:\\KESTRIL\\K.CN$"},
      {"C:\\DATA\\K.DIR", "C:\\DATA\\K.DI$"},
      {"HOME.KML", "HOME.KM$"},
      {"A:HOME.KM", "A:HOME.K$"},
      {"C:\\DIR.X\\HOME", "C:\\DIR.X\\HOME.$"},
      {"NAME.", "NAME.$"},
      {"OLD.$$$", "OLD.$$~"},
      {"LONG.TEXT", "LONG.TE$"},
  };
  for (const auto& c : cases) {
    const std::string temporary = temporaryPathFor(c.path);
    EXPECT_EQ(temporary, c.temporary) << c.path;
    // For a bare "HOME.KM$" nothing is found, and npos + 1 wraps to 0, so the whole string is the
    // name.
    const std::string name = temporary.substr(temporary.find_last_of("\\:") + 1);
    EXPECT_TRUE(dospath::normalizeElement(name, false)) << name;
  }
}

class FileReplacementTest : public DiskTest {
 protected:
  static constexpr const char* kPath = "C:\\KESTRIL\\K.CNF";
  static constexpr const char* kTemporary = "C:\\KESTRIL\\K.CN$";

  bool replaceWith(const std::string& path, const std::string& text) {
    return replaceFileContents(*files, path, true,
                               [&](CheckedFile& file) { return files->checkedWrite(file, bytes(text), true); });
  }
};

TEST_F(FileReplacementTest, NewContentsTakeThePlaceOfTheOldAndNoTemporaryFileStays) {
  // The old text is the longer one, so overwriting it in place would leave its tail behind the new
  // text.
  ASSERT_TRUE(writeDos(kPath, "old contents, longer than the new"));
  ASSERT_TRUE(replaceWith(kPath, "new contents"));
  EXPECT_EQ(readDos(kPath), "new contents");
  EXPECT_FALSE(files->fileExists(kTemporary));
  ASSERT_TRUE(replaceWith("C:\\KESTRIL\\K.DIR", "first"));
  EXPECT_EQ(readDos("C:\\KESTRIL\\K.DIR"), "first");
  EXPECT_TRUE(problems.messages.empty());
}

TEST_F(FileReplacementTest, AFailedWriteLeavesTheOldFileAndRemovesTheTemporaryOne) {
  const struct {
    const char* name;
    const char* directory;
    std::function<void(Dos&)> fault;
    Answer answer;
    const char* message;  // "" for a failure DOS reports without a box
  } cases[] = {
      {"full disk", "C:\\KESTRIL", [](Dos& dos) { dos.faults().freeBytes['C'] = 5; }, Answer::Ok, "Disk is Full."},
      {"full floppy", "A:", [](Dos& dos) { dos.faults().freeBytes['A'] = 5; }, Answer::Ok, "Disk is Full."},
      {"write fault", "C:\\KESTRIL", [](Dos& dos) { dos.faults().failWriteNumber = 1; }, Answer::Cancel,
       "Disk unreadable or not formatted."},
      {"write-protected disk", "C:\\KESTRIL", [](Dos& dos) { dos.faults().writeProtected['C'] = true; }, Answer::Cancel,
       "Remove write-protect tab."},
      {"read-only file", "C:\\KESTRIL",
       [](Dos& dos) { ASSERT_TRUE(dos.setAttributes("C:\\KESTRIL\\K.CNF", fileattr::ReadOnly).ok()); }, Answer::Cancel,
       ""},
  };
  machine->insertDisk('A', "WORK");
  for (const auto& c : cases) {
    const std::string path = std::string(c.directory) + "\\K.CNF";
    ASSERT_TRUE(writeDos(path, "old contents")) << c.name;
    // Saved after the old file is written and put back before the checks, so the fault meets the
    // replacement alone. The read-only attribute belongs to the file, not to this plan, and is
    // cleared separately at the end.
    FaultPlan saved = faults();
    c.fault(dos());
    problems.forgetAll();
    answer(c.answer);
    EXPECT_FALSE(replaceWith(path, "new contents, longer than the old")) << c.name;
    faults() = saved;
    EXPECT_TRUE(!*c.message || someWaitShowed(c.message)) << c.name;
    EXPECT_EQ(readDos(path), "old contents") << c.name;
    EXPECT_FALSE(files->fileExists(temporaryPathFor(path))) << c.name;
    // Five is the count with no file of the test open.
    EXPECT_EQ(dos().openFileCount(), 5) << c.name;
    (void)dos().setAttributes(path, 0);
  }
}

}  // namespace
}  // namespace kestril::test
