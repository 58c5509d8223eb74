// AUTOEXEC.BAT: the reminder line replaced or added, the backup made before
// the file changes, and damaged, read-only and oversized files refused
// without a change.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "install/startup_file_io.h"
#include "install/startup_files.h"
#include "tests/install/install_fixture.h"

namespace kestril::test {
namespace {

// The paths are DOS paths. Alter_Autoexec gets the first one, and the tests look for the backup
// under the second, the same name with the extension BAK.
const std::string kAutoexec = "C:\\AUTOEXEC.BAT";
const std::string kBackup = "C:\\AUTOEXEC.BAK";
// The line that must stand in the file after a run with the directory C:\PANTILE. It is 24 bytes
// long with its line end, and comparisons are byte for byte, so its lower case and spacing count.
const std::string kReminder = "duewatch /c=C:\\PANTILE\r\n";

// Lines of 80 bytes up to exactly `size` bytes, none of them the reminder.
std::string remarksOf(std::size_t size) {
  // A full line is 4 + 74 + 2 = 80 bytes. The loop adds one only while at least 85 bytes are still
  // due, which leaves 5 to 84 for the last line.
  std::string text;
  while (text.size() + 85 <= size) text += "REM " + std::string(74, 'x') + "\r\n";
  // The last line takes what is left: 3 bytes of REM, the filler and 2 for the line end. For a
  // size of 165 the loop adds one line, then a second at exactly 85 left, and this line is a bare
  // REM of 5 bytes. The size must be at least 5, since the subtraction is unsigned.
  text += "REM" + std::string(size - text.size() - 5, 'y') + "\r\n";
  return text;
}

// Gives one line of 3,253 bytes: 3,000 letters and 253 other values. Byte 26 is left out because
// it would mark the end of the file, and the line feed because it would split the line. The
// carriage return stays in, so a lone one must not count as a line end.
std::string binaryBytes() {
  std::string bytes(3000, 'x');  // a very long line
  for (int c = 1; c < 256; ++c)
    if (c != 26 && c != '\n') bytes += static_cast<char>(c);
  return bytes;
}

using AlterAutoexec = InstallTest;

TEST_F(AlterAutoexec, ReplacesOrAddsTheReminderLineAndKeepsABackup) {
  // A reminder already there is replaced at its own place, whatever its case, path or blanks;
  // otherwise the new line goes at the end. A PATH line that merely contains DUEWATCH is no
  // reminder. Text after an end-of-file mark is dropped from the new file but kept in the backup,
  // which is a byte copy of the old one.
  const struct {
    const char* what;
    // Nothing here means that the file does not exist. In that case a new file is expected and no
    // backup.
    std::optional<std::string> autoexec;
    std::optional<std::string> backup;  // AUTOEXEC.BAK before
    // The question comes only when a backup exists, so the other rows queue no key. Enter alone
    // takes the answer already selected, which keeps the old backup; Up and Space first move the
    // choice to overwriting.
    std::vector<keys::KeyCode> keys;    // the answers to "Overwrite Backup"
    std::string written;
    std::optional<std::string> backupAfter;
  } cases[] = {
      {"no AUTOEXEC.BAT", std::nullopt, std::nullopt, {}, "date\r\ntime\r\n" + kReminder + "\r\n", std::nullopt},
      {"no reminder yet",
       "@ECHO OFF\r\nPROMPT $P$G\r\n",
       std::nullopt,
       {},
       "@ECHO OFF\r\nPROMPT $P$G\r\n" + kReminder,
       "@ECHO OFF\r\nPROMPT $P$G\r\n"},
      {"the reminder of another directory, in capitals",
       "@ECHO OFF\r\nDUEWATCH /C=C:\\OLD\r\nPATH C:\\DOS\r\n",
       std::nullopt,
       {},
       "@ECHO OFF\r\n" + kReminder + "PATH C:\\DOS\r\n",
       "@ECHO OFF\r\nDUEWATCH /C=C:\\OLD\r\nPATH C:\\DOS\r\n"},
      {"the reminder by its full path, odd case and blanks",
       "  @c:\\old\\DueWatch.Exe   /c=c:\\old \r\nver\r\n",
       std::nullopt,
       {},
       kReminder + "ver\r\n",
       "  @c:\\old\\DueWatch.Exe   /c=c:\\old \r\nver\r\n"},
      {"a PATH line naming the directory and DUEWATCH",
       "PATH C:\\DOS;C:\\PANTILE;C:\\DUEWATCH\r\n",
       std::nullopt,
       {},
       "PATH C:\\DOS;C:\\PANTILE;C:\\DUEWATCH\r\n" + kReminder,
       "PATH C:\\DOS;C:\\PANTILE;C:\\DUEWATCH\r\n"},
      {"no final line end",
       "@ECHO OFF\r\nPROMPT $P$G",
       std::nullopt,
       {},
       "@ECHO OFF\r\nPROMPT $P$G\r\n" + kReminder,
       "@ECHO OFF\r\nPROMPT $P$G"},
      {"an end-of-file mark", "@ECHO OFF\r\n\x1A", std::nullopt, {}, "@ECHO OFF\r\n" + kReminder, "@ECHO OFF\r\n\x1A"},
      {"the reminder last, without its line end",
       "ECHO HI\r\nduewatch /c=C:\\X",
       std::nullopt,
       {},
       "ECHO HI\r\n" + kReminder,
       "ECHO HI\r\nduewatch /c=C:\\X"},
      {"binary bytes in a very long line",
       binaryBytes(),
       std::nullopt,
       {},
       binaryBytes() + "\r\n" + kReminder,
       binaryBytes()},
      {"binary bytes after an end-of-file mark",
       "ECHO HI\r\n\x1A\x01\x02\xFF",
       std::nullopt,
       {},
       "ECHO HI\r\n" + kReminder,
       "ECHO HI\r\n\x1A\x01\x02\xFF"},
      {"a file at the size limit",
       remarksOf(kLargestStartupFile),
       std::nullopt,
       {},
       remarksOf(kLargestStartupFile) + kReminder,
       remarksOf(kLargestStartupFile)},
      {"a backup kept", "VER\r\n", "OLD BACKUP\r\n", {keys::Enter}, "VER\r\n" + kReminder, "OLD BACKUP\r\n"},
      {"a backup overwritten",
       "VER\r\n",
       "OLD BACKUP\r\n",
       {keys::Up, keys::Space, keys::Enter},
       "VER\r\n" + kReminder,
       "VER\r\n"},
  };
  // The rows share one machine and one key queue, so both files are removed first. The results of
  // the removals are ignored because the files may not be there.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    (void)machine->dos().remove(kAutoexec);
    (void)machine->dos().remove(kBackup);
    if (c.autoexec) putHostFile(kAutoexec, *c.autoexec);
    if (c.backup) putHostFile(kBackup, *c.backup);
    for (keys::KeyCode key : c.keys) backend->pushKey(key);
    InstallContext install = context();
    Alter_Autoexec(install, kAutoexec, "C:\\PANTILE");
    // The size limit holds for the file read, not for the one written: the row at the limit ends
    // up 24 bytes above it.
    EXPECT_EQ(hostFile(kAutoexec), c.written);
    EXPECT_EQ(hostFileIfAny(kBackup), c.backupAfter);
    // A key left in the queue would mean that an expected question was never asked.
    EXPECT_TRUE(backend->events.empty());
    // No file of this name may stay behind next to the batch file and its backup.
    EXPECT_FALSE(hostFileExists("C:\\AUTOEXEC.BA$"));
  }
}

TEST_F(AlterAutoexec, AFileItCannotTakeIsLeftAsItWasAndTheInstallerEnds) {
  const struct {
    const char* what;
    std::string autoexec;
    bool readOnly;
    // Lines looked for on the last screen the installer waited on, so the refusal must be the
    // final message.
    std::vector<std::string> shown;
  } cases[] = {
      {"longer than the installer takes",
       remarksOf(kLargestStartupFile + 1),
       false,
       {"Error in Get_Setting.2", "Please contact Orvane Customer Support."}},
      {"read-only",
       "VER\r\n",
       true,
       {"Your C:\\AUTOEXEC.BAT file is read-only. Install cannot",
        "modify your C:\\AUTOEXEC.BAT file until it is unprotected."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    putHostFile(kAutoexec, c.autoexec);
    if (c.readOnly) {
      // Without the attribute this row would be an ordinary successful edit, so a failure here
      // ends the test. The attribute is taken off again at the end of the pass.
      ASSERT_TRUE(machine->dos().setAttributes(kAutoexec, fileattr::ReadOnly).ok());
    }
    // One Enter closes the message; the exception follows from the same call.
    backend->pushKey(keys::Enter);
    InstallContext install = context();
    EXPECT_THROW(Alter_Autoexec(install, kAutoexec, "C:\\PANTILE"), InstallerExit);
    for (const std::string& line : c.shown) EXPECT_TRUE(backend->lastScreenContains(line)) << line;
    EXPECT_EQ(hostFile(kAutoexec), c.autoexec);
    // The refusal must come before the backup step, or a copy would be left behind for a file that
    // never changed.
    EXPECT_FALSE(hostFileExists(kBackup));
    (void)machine->dos().setAttributes(kAutoexec, 0);
  }
}

TEST_F(AlterAutoexec, EscAtTheBackupQuestionChangesNothing) {
  putHostFile(kAutoexec, "VER\r\n");
  putHostFile(kBackup, "OLD\r\n");
  // Esc is no answer to the question: it leaves the installer, and neither file may have been
  // touched by then.
  backend->pushKey(keys::Esc);
  InstallContext install = context();
  EXPECT_THROW(Alter_Autoexec(install, kAutoexec, "C:\\PANTILE"), InstallerExit);
  EXPECT_TRUE(someWaitShowed("AUTOEXEC.BAK. However, the file AUTOEXEC.BAK already"));
  EXPECT_EQ(hostFile(kAutoexec), "VER\r\n");
  EXPECT_EQ(hostFile(kBackup), "OLD\r\n");
}

TEST_F(AlterAutoexec, AFullDiskLeavesTheFileWhole) {
  putHostFile(kAutoexec, "VER\r\n");
  // The backup needs 5 bytes and the new text 5 + 24 = 29, so the failure falls between the two
  // steps.
  machine->dos().faults().freeBytes['C'] = 8;  // the backup fits, the new file does not
  backend->pushKey(keys::Enter);               // "Disk is Full."
  backend->pushKey(keys::Enter);               // the error report
  InstallContext install = context();
  EXPECT_THROW(Alter_Autoexec(install, kAutoexec, "C:\\PANTILE"), InstallerExit);
  EXPECT_TRUE(someWaitShowed("Disk is Full."));
  EXPECT_TRUE(someWaitShowed("Error in Fix_Setting.4"));
  // The old text must survive a write that fails halfway. The finished backup stays too, so both
  // names hold the same 5 bytes.
  EXPECT_EQ(hostFile(kAutoexec), "VER\r\n");
  EXPECT_EQ(hostFile(kBackup), "VER\r\n");
  EXPECT_FALSE(hostFileExists("C:\\AUTOEXEC.BA$"));
}

}  // namespace
}  // namespace kestril::test
