#pragma once
// The changes of the DOS start-up files: the reminder line in
// AUTOEXEC.BAT and the BUFFERS and FILES settings of CONFIG.SYS, each file
// backed up (AUTOEXEC.BAK, CONFIG.BAK) before it is changed. The key rules
// are startup_file_text.h's.
#include <string_view>

#include "install/install_context.h"

namespace kestril {

inline constexpr int kLeastBuffers = 10;
inline constexpr int kLeastFiles = 10;

enum class BackupWording { Autoexec, Config };

// Makes AUTOEXEC.BAT at `path` run "duewatch /c=" with the install
// directory: a new file holds date, time and the reminder line; in an
// existing one the line that runs the reminder is replaced, or the line
// added. A read-only file stops the installer with "Protection Error".
void Alter_Autoexec(InstallContext& context, std::string_view path, std::string_view installDirectory);
// Gives CONFIG.SYS at `path` at least 10 buffers and 10 files: a new file
// holds both settings; in an existing one a lower or unreadable setting is
// replaced and a missing one added.
void Alter_Config(InstallContext& context, std::string_view path);

// The key's setting in the file: a value, kSettingUnreadable or kSettingMissing.
int Get_Setting(InstallContext& context, std::string_view path, std::string_view key);
// Replaces the key's line by `newLine`, or with mode kSettingMissing
// appends it after Remove_Eof. False (nothing changed) when a line to
// replace is not there.
bool Fix_Setting(InstallContext& context, std::string_view path, std::string_view key, int mode,
                 std::string_view newLine);
// Cuts the file at its end-of-file mark and ends it with a line feed.
void Remove_Eof(InstallContext& context, std::string_view path);
// Copies the file to its backup, asking first whether an existing backup
// is to be overwritten (Esc ends the installer).
void CopyToBackup(InstallContext& context, std::string_view path, BackupWording wording);

}  // namespace kestril
