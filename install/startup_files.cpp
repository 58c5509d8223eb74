/*
 * Changes the two start-up files by reading and writing them whole. Alter_Autoexec and
 * Alter_Config first refuse a read-only file and write a missing one from scratch with no backup.
 * Otherwise they look up the key's setting, back the file up and let Fix_Setting make the change.
 * The looked-up setting picks the mode: kSettingMissing appends a line, anything else replaces the
 * one found. No text is kept between calls, so the helpers read the file afresh and see what the
 * step before them wrote.
 */
#include "install/startup_files.h"

#include <span>
#include <string>
#include <vector>

#include "install/install_box.h"
#include "install/startup_file_io.h"
#include "install/startup_file_text.h"

namespace kestril {

namespace {

constexpr std::string_view kReminderKey = "duewatch";

// Swaps the last three characters, so the path must end in a three-letter extension:
// "C:\CONFIG.SYS" gives "C:\CONFIG.BAK".
std::string backupPath(std::string_view path) { return std::string(path.substr(0, path.size() - 3)) + "BAK"; }

std::string settingLine(std::string_view key, int value) {
  return std::string(key) + " = " + std::to_string(value) + "\r\n";
}

constexpr std::string_view kAutoexecLines[] = {"The Duewatch program is about to be added to the",
                                               "AUTOEXEC.BAT file on your hard disk. Before modifying",
                                               "this file, Install will make a backup copy called",
                                               "AUTOEXEC.BAK. However, the file AUTOEXEC.BAK already",
                                               "exists. Use the up and down arrow keys to move the",
                                               "cursor to one of the options below. Then press the",
                                               "SPACEBAR to select the option."};
constexpr std::string_view kConfigLines[] = {"The CONFIG.SYS file is about to be modified to improve",
                                             "system performace. Before modifying this file, Install",
                                             "will make a backup copy called CONFIG.BAK. However, the",
                                             "file CONFIG.BAK already exists. Use the up and down arrow",
                                             "keys to move the cursor to one of the options below. Then",
                                             "press the SPACEBAR to select the option."};

struct OverwriteWording {
  std::span<const std::string_view> lines;
  std::string_view overwrite, keep;
};

constexpr OverwriteWording kAutoexecWording{kAutoexecLines, "Overwrite AUTOEXEC.BAK", "Do not overwrite AUTOEXEC.BAK"};
constexpr OverwriteWording kConfigWording{kConfigLines, "Overwrite CONFIG.BAK", "Do not overwrite CONFIG.BAK"};

// "Overwrite Backup": true for the Overwrite option; "Do not overwrite" is
// the one selected first.
bool askToOverwrite(InstallContext& context, const OverwriteWording& wording) {
  std::vector<std::string> before(wording.lines.begin(), wording.lines.end());
  before.push_back("");
  return chooseOption(context.windows, "Overwrite Backup", before,
                      {std::string(wording.overwrite), std::string(wording.keep)}, 1,
                      {"", "Press Enter to continue, or Esc to exit."}) == 0;
}

}  // namespace

void Alter_Autoexec(InstallContext& context, std::string_view path, std::string_view installDirectory) {
  refuseReadOnly(context, path);
  const std::string reminder = "duewatch /c=" + std::string(installDirectory) + "\r\n";
  if (!startupFileExists(context, path)) {
    writeStartupFile(context, path, "date\r\ntime\r\n" + reminder + "\r\n", "Alter_Autoexec", {1, 2, 3});
    return;
  }
  // The reminder has a path after its "=", not a number, so an existing "duewatch /c=C:\PANTILE"
  // reads as kSettingUnreadable. That still means the line is there, and it is replaced; only
  // kSettingMissing leads to an added line.
  const int mode = Get_Setting(context, path, kReminderKey);
  CopyToBackup(context, path, BackupWording::Autoexec);
  (void)Fix_Setting(context, path, kReminderKey, mode == kSettingMissing ? kSettingMissing : 0, reminder);
}

void Alter_Config(InstallContext& context, std::string_view path) {
  refuseReadOnly(context, path);
  if (!startupFileExists(context, path)) {
    writeStartupFile(context, path, settingLine("buffers", kLeastBuffers) + settingLine("files", kLeastFiles),
                     "Alter_Config", {1, 1, 1});
    return;
  }
  const int buffers = Get_Setting(context, path, "buffers");
  const int files = Get_Setting(context, path, "files");
  bool backedUp = false;
  const auto raise = [&](std::string_view key, int value, int least) {
    // The codes for missing (-3) and unreadable (-1) are below any least value, so they need no
    // test of their own: 8, -1 and -3 go on, 10 stops here.
    if (value >= least) return;
    // One backup serves both settings. A second copy would put the file with its new buffers line
    // over the saved original, and could ask the user again.
    if (!backedUp) CopyToBackup(context, path, BackupWording::Config);
    backedUp = true;
    (void)Fix_Setting(context, path, key, value == kSettingMissing ? kSettingMissing : 0, settingLine(key, least));
  };
  raise("buffers", buffers, kLeastBuffers);
  raise("files", files, kLeastFiles);
}

int Get_Setting(InstallContext& context, std::string_view path, std::string_view key) {
  return settingIn(readStartupFile(context, path, "Get_Setting", {1, 2}), key);
}

bool Fix_Setting(InstallContext& context, std::string_view path, std::string_view key, int mode,
                 std::string_view newLine) {
  // Has to come before the read below, because it rewrites the file. A line added behind an
  // end-of-file mark would lie past the end of the text.
  if (mode == kSettingMissing) Remove_Eof(context, path);
  const std::string text = readStartupFile(context, path, "Fix_Setting", {1, 2});
  std::string changed;
  if (mode == kSettingMissing) {
    changed = text + std::string(newLine);
  } else {
    const auto line = findKeyLine(text, key);
    if (!line) return false;
    // The range replaced includes the old line feed, so newLine must bring its own "\r\n" or the
    // following line would be joined to it.
    changed = withLineReplaced(text, *line, newLine);
  }
  writeStartupFile(context, path, changed, "Fix_Setting", {3, 4, 5});
  return true;
}

void Remove_Eof(InstallContext& context, std::string_view path) {
  const auto ended = withoutEndOfFileMark(readStartupFile(context, path, "Remove_Eof", {1, 2}));
  // Writes only when there is something to change: "files=8" with no line feed gains "\r\n", while
  // a text without a mark that ends in a line feed stays as it is.
  if (ended) writeStartupFile(context, path, *ended, "Remove_Eof", {3, 4, 5});
}

// Keeping an old backup returns without a word to the caller, which then changes the file all the
// same.
void CopyToBackup(InstallContext& context, std::string_view path, BackupWording wording) {
  const std::string backup = backupPath(path);
  if (startupFileExists(context, backup) &&
      !askToOverwrite(context, wording == BackupWording::Autoexec ? kAutoexecWording : kConfigWording))
    return;
  writeStartupFile(context, backup, readStartupFile(context, path, "CopyToBackup", {1, 2}), "CopyToBackup", {3, 4, 5});
}

}  // namespace kestril
