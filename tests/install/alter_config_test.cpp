// CONFIG.SYS: BUFFERS and FILES raised to 10 where they are lower, missing
// or unreadable, everything else kept, and the backup made once before the
// file changes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "install/startup_file_io.h"
#include "install/startup_files.h"
#include "tests/install/install_fixture.h"

namespace kestril::test {
namespace {

const std::string kConfig = "C:\\CONFIG.SYS";
const std::string kBackup = "C:\\CONFIG.BAK";

using AlterConfig = InstallTest;

// A low or unreadable setting is rewritten on its own line as lower-case text with the value 10,
// and a missing one is added at the end, buffers before files. Other lines keep their bytes and
// their order.
TEST_F(AlterConfig, RaisesTheSettingsBelowTenAndKeepsABackup) {
  // 64,000 bytes: the settings, then a long comment line.
  const std::string padding = std::string(kLargestStartupFile - 23, ';') + "\r\n";
  // "BUFFERS 20" lacks the equals sign, so it counts as unreadable and becomes 10 although 20 is
  // higher. FILES inside a driver's path is no setting, so a files line is added there.
  const struct {
    const char* what;
    // Nothing means no file, which differs from an empty one. The empty file is expected to gain a
    // blank line before the settings and an empty backup; the absent one gets neither.
    std::optional<std::string> config;
    std::optional<std::string> backup;  // CONFIG.BAK before
    // In the row at the size limit the two settings take 11 + 10 = 21 bytes and the padding the
    // rest. The new buffers line is 3 bytes longer than the old, so the result may exceed the
    // limit that holds for the input.
    std::string written;
    // Where both settings are 10 or more the file stays as it was, and no backup may appear.
    std::optional<std::string> backupAfter;  // nothing: none made
  } cases[] = {
      {"no CONFIG.SYS", std::nullopt, std::nullopt, "buffers = 10\r\nfiles = 10\r\n", std::nullopt},
      {"files lower, buffers higher", "BUFFERS=20\r\nFILES=8\r\nDEVICE=C:\\DOS\\ANSI.SYS\r\n", std::nullopt,
       "BUFFERS=20\r\nfiles = 10\r\nDEVICE=C:\\DOS\\ANSI.SYS\r\n",
       "BUFFERS=20\r\nFILES=8\r\nDEVICE=C:\\DOS\\ANSI.SYS\r\n"},
      {"both lower", "files=5\r\nbuffers=3\r\n", std::nullopt, "files = 10\r\nbuffers = 10\r\n",
       "files=5\r\nbuffers=3\r\n"},
      {"both equal", "BUFFERS=10\r\nFILES=10\r\n", std::nullopt, "BUFFERS=10\r\nFILES=10\r\n", std::nullopt},
      {"both higher", "BUFFERS=30\r\nFILES=40\r\n", std::nullopt, "BUFFERS=30\r\nFILES=40\r\n", std::nullopt},
      {"neither, after an end-of-file mark", "DEVICE=C:\\DOS\\HIMEM.SYS\r\n\x1A", std::nullopt,
       "DEVICE=C:\\DOS\\HIMEM.SYS\r\nbuffers = 10\r\nfiles = 10\r\n", "DEVICE=C:\\DOS\\HIMEM.SYS\r\n\x1A"},
      {"odd case and blanks", "  BuFfErS =  4 \r\n\tFiles\t=\t9\r\n", std::nullopt, "buffers = 10\r\nfiles = 10\r\n",
       "  BuFfErS =  4 \r\n\tFiles\t=\t9\r\n"},
      {"buffers without an equals sign", "BUFFERS 20\r\nFILES=20\r\n", std::nullopt, "buffers = 10\r\nFILES=20\r\n",
       "BUFFERS 20\r\nFILES=20\r\n"},
      {"files only in a driver's name, no final line end", "DEVICE=C:\\DRV\\FILES.SYS\r\nBUFFERS=20", std::nullopt,
       "DEVICE=C:\\DRV\\FILES.SYS\r\nBUFFERS=20\r\nfiles = 10\r\n", "DEVICE=C:\\DRV\\FILES.SYS\r\nBUFFERS=20"},
      {"the low setting last, without its line end", "BUFFERS=20\r\nFILES=5", std::nullopt,
       "BUFFERS=20\r\nfiles = 10\r\n", "BUFFERS=20\r\nFILES=5"},
      {"an empty file", "", std::nullopt, "\r\nbuffers = 10\r\nfiles = 10\r\n", ""},
      {"a file at the size limit", "BUFFERS=9\r\nFILES=20\r\n" + padding, std::nullopt,
       "buffers = 10\r\nFILES=20\r\n" + padding, "BUFFERS=9\r\nFILES=20\r\n" + padding},
      {"a backup kept", "FILES=5\r\nBUFFERS=5\r\n", "OLD\r\n", "files = 10\r\nbuffers = 10\r\n", "OLD\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    (void)machine->dos().remove(kConfig);
    (void)machine->dos().remove(kBackup);
    if (c.config) putHostFile(kConfig, *c.config);
    // The answer is queued only where the question will come; a spare Enter would fail the check
    // for an empty queue below.
    if (c.backup) {
      putHostFile(kBackup, *c.backup);
      backend->pushKey(keys::Enter);  // "Do not overwrite CONFIG.BAK"
    }
    InstallContext install = context();
    Alter_Config(install, kConfig);
    EXPECT_EQ(hostFile(kConfig), c.written);
    EXPECT_EQ(hostFileIfAny(kBackup), c.backupAfter);
    EXPECT_TRUE(backend->events.empty());
  }
  // The count runs over the whole table. Just the last row has a backup beforehand, and both of
  // its settings change, so one question must cover both changes.
  EXPECT_EQ(waitsShowing("file CONFIG.BAK already exists. Use the up and down arrow"), 1);
}

TEST_F(AlterConfig, AReadOnlyFileStopsTheInstallerUnchanged) {
  // The value is below 10, so the installer has a reason to write and meets the protection.
  putHostFile(kConfig, "FILES=5\r\n");
  ASSERT_TRUE(machine->dos().setAttributes(kConfig, fileattr::ReadOnly).ok());
  backend->pushKey(keys::Enter);
  InstallContext install = context();
  EXPECT_THROW(Alter_Config(install, kConfig), InstallerExit);
  EXPECT_TRUE(someWaitShowed("Protection Error"));
  EXPECT_TRUE(someWaitShowed("Your C:\\CONFIG.SYS file is read-only. Install cannot"));
  EXPECT_EQ(hostFile(kConfig), "FILES=5\r\n");
  // The protection must be noticed before the backup is made, not when the changed file is
  // written.
  EXPECT_FALSE(hostFileExists(kBackup));
}

}  // namespace
}  // namespace kestril::test
