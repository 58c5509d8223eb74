// The hard-disk installation: the program copied into a directory of the
// hard disk, the reminder to the root, AUTOEXEC.BAT and CONFIG.SYS
// changed, and under the run-time desktop a K.BAT that starts the program.
#include <algorithm>
#include <string>

#include "install/install_box.h"
#include "install/install_directory.h"
#include "install/install_messages.h"
#include "install/installation.h"
#include "install/startup_files.h"

namespace kestril {

namespace {

// Named in error reports together with a step: 1 for changing the drive, 2 and 3 for reading the
// directory before and after the copy.
constexpr std::string_view kRoutine = "hardinstall";
// Free bytes needed with and without the run time. The message in checkRoom spells out the same
// numbers, so they must be changed together.
constexpr std::uint64_t kRunTimeRoom = 737280, kFullRoom = 368640;

// "C:\PANTILE", the current directory of the current drive.
std::string currentDirectory(InstallContext& context, int step) {
  Dos& dos = context.dos();
  const int drive = dos.currentDrive();
  const auto directory = dos.currentDirectory(drive);
  if (!directory.ok()) errorReport(context.windows, kRoutine, step);
  // DOS gives the path without drive and leading backslash, so both are added here. In the root
  // directory the result is just "C:\", which ends in a backslash, while a subdirectory does not.
  return std::string(1, static_cast<char>('A' + drive)) + ":\\" + directory.value;
}

void makeHardDiskCurrent(Installation& installation) {
  InstallContext& context = installation.context;
  Dos& dos = context.dos();
  // Drive index 2 (C:), or the first after the floppy drives.
  const int hardDisk = std::max(2, context.machine.floppyCount);
  // Any hard disk that is already current is kept. With one floppy drive the limit is 2, so C: or
  // D: stays; with three it is 3 and D: is selected from a floppy drive.
  if (dos.currentDrive() >= hardDisk) return;
  dos.selectDrive(hardDisk);
  // The drive is read back to find out whether the change took effect.
  if (dos.currentDrive() != hardDisk) errorReport(context.windows, kRoutine, 1);
}

void checkRoom(Installation& installation) {
  InstallContext& context = installation.context;
  const std::int64_t free = context.files.checkedFreeSpace("");
  // With 500,000 bytes free the installation goes on without the run time but not with it. The
  // comparison is signed, so a negative figure would count as too little room.
  const bool enough = free >= static_cast<std::int64_t>(installation.runTime() ? kRunTimeRoom : kFullRoom);
  if (enough) return;
  tell(context.windows, "Error",
       {"There is not enough room on the hard disk", "to install Kestril. You must have at least",
        free < static_cast<std::int64_t>(kFullRoom) ? "368,640 bytes free." : "737,280 bytes free.",
        "Press Enter to exit."});
  // Nothing has been copied yet at this point, so there is no file to take back.
  throw InstallerExit{};
}

// Installing is preselected, so Enter alone accepts it. Esc throws InstallerExit, which at this
// point leaves the copied program in place and the startup files unchanged.
bool chooseDuewatch(InstallContext& context) {
  return chooseOption(
             context.windows, "Duewatch",
             {"Would you like to install Duewatch on your system?", "(See the manual for a description of Duewatch.)",
              "Use the up and down arrow keys to move the cursor to",
              "one of the options below. Then press the SPACEBAR to", "select the option.", ""},
             {"Install Duewatch", "Do not install Duewatch"}, 0, {"", "Press Enter to continue, or Esc to exit."}) == 0;
}

void writeKBat(InstallContext& context, const std::string& directory) {
  // An existing K.BAT is kept as K1.BAT. The result is ignored, because usually there is none to
  // rename.
  CheckedFileAccess& files = context.files;
  (void)files.quietly("", [&] { return context.dos().rename("\\k.bat", "\\k1.bat").ok(); });
  // For C:\KESTRIL the lines are "cd C:\KESTRIL", "k" and "cd\": go to the program, run it and
  // return to the root.
  const std::string text = "cd " + directory + "\r\nk\r\ncd\\\r\n";
  CheckedFile file;
  const bool written =
      files.checkedCreate("\\k.bat", file, true) &&
      files.checkedWrite(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, true);
  // The file is closed even after a failed write. When creating it failed there is nothing to
  // close, and `written` alone reports the failure.
  const bool closed = !file.isOpen() || files.checkedClose(file);
  if (!written || !closed) installFatalError(context.windows, "Unable to create file \\K.BAT.");
}

void tellCompletion(Installation& installation, char drive) {
  InstallContext& context = installation.context;
  if (installation.runTime()) {
    tell(context.windows, "Installation Complete",
         {std::string("To run Kestril, simply type \"K\" at the DOS ") + drive + "> prompt", "and press Enter.", "",
          "Press Enter to exit."});
    return;
  }
  tell(context.windows, "Installation Complete",
       {"To run Kestril:", "", bulletLine("Choose Run from the File Menu and type \"K\""),
        bulletFollowLine("in the Program field.  Then press the Enter"),
        bulletFollowLine("key or push the on-screen OK pushbutton by"),
        bulletFollowLine("by clicking on it with the mouse."), "", "Press Enter to exit."});
}

}  // namespace

// Runs from the welcome to the closing message and returns true without the run time. The drive,
// directory and room are settled before the first copy, and the startup files are changed only
// after the last one.
bool installOnHardDisk(Installation& installation) {
  InstallContext& context = installation.context;
  continueOrExit(context.windows, "Hard Disk Installation",
                 {"Welcome!  This program will get you started", "by installing Kestril onto your hard disk.",
                  "It will also configure your system to take", "full advantage of Kestril's features (by",
                  "modifying your config.sys and autoexec.bat", "files, if necessary).", "",
                  "Press Enter to continue, or Esc to exit."});
  makeHardDiskCurrent(installation);
  (void)chooseInstallDirectory(context, std::string(kDefaultInstallDirectory));
  // Read back from DOS, which yields the full path with its drive letter whatever was typed in the
  // box.
  const std::string directory = currentDirectory(context, 2);
  checkRoom(installation);

  // "C:\" already ends in a backslash and "C:\PANTILE" does not; names can be appended to either
  // result.
  const std::string folder = directory.back() == '\\' ? directory : directory + "\\";
  InstallTable& table = installation.table;
  // A PTHELP.ACC already in the directory is marked as not copied, so that it is not overwritten.
  for (InstallFile& row : table)
    if (row.name == "PTHELP.ACC" && context.files.fileExists(folder + "PTHELP.ACC")) row.target = DiskClass::NotCopied;
  if (installation.oneSourceDisk) takeAllFromDiskOne(table);
  copyAllTo(table, DiskClass::HardDisk);
  dropRepeatedRows(table);
  installation.copyTable([&folder](std::string_view name) { return folder + std::string(name); });

  const char hardDisk = installation.hardDiskLetter;
  const std::string root = std::string(1, hardDisk) + ":\\";
  // Copied apart from the table, whose names go into the install directory, while this file goes
  // to the root. `last` is set so that its bytes do not stay in the buffer.
  if (hardDisk >= 'C')
    installation.copier.Copy_File(std::string(1, installation.sourceDrive) + ":\\DUEWATCH.EXE", DiskClass::ProgramDisk1,
                                  root + "DUEWATCH.EXE", DiskClass::HardDisk, true);
  const std::string current = currentDirectory(context, 3);
  // The root of the hard disk is used here, as DOS reads its startup files from a root directory.
  if (chooseDuewatch(context)) Alter_Autoexec(context, root + "AUTOEXEC.BAT", directory);
  Alter_Config(context, root + "CONFIG.SYS");
  if (installation.runTime()) writeKBat(context, current);
  tellCompletion(installation, directory[0]);
  return !installation.runTime();
}

}  // namespace kestril
