/*
 * Leaves the program in a fixed order: close windows and account, wait for the program disk, save
 * the settings, then put back the drive, directory and video driver. Both early returns come
 * before the account is closed.
 */
#include <string>

#include "shell/app/program.h"
#include "shell/app/program_end.h"
#include "shell/app/program_settings.h"
#include "shell/app/start_sequence.h"
#include "shell/app/video_driver_check.h"
#include "shell/framework/message_box.h"
#include "storage/dialogs/account_command.h"

namespace kestril {

void exitProgram(Program& program, bool ask) {
  if (ask && messageBox(program.windows, 14, "Leaving Kestril", {"Do you want to exit Kestril?"}) != kAnswerYes) return;
  if (!program.registerScreen.closeWindowsBeforeAccountCloses()) return;
  // While this is set, a FatalError that reaches the event loop ends the program with code 1
  // instead of recovering to the desktop.
  program.exiting = true;
  closeOpenAccount(program.accountCommands.context());
  (void)waitForProgramDisk(program, false);
  program.exiting = false;
  saveSettings(program);

  Dos& dos = program.machine.dos();
  const std::string& startup = program.startupDirectory;
  if (!startup.empty() && dos.driveExists(startup[0] - 'A')) {
    dos.selectDrive(startup[0] - 'A');
    // A bare "C:" is two characters long and names no directory to change to.
    if (startup.size() > 2) (void)dos.changeDirectory(startup);
  }
  restoreVideoDriver(program);
  program.desktop.release();
  if (program.programToRun) {
    // Returns only when the program cannot be started; the exit goes on.
    (void)program.desktop.startProgram(program.programToRun->first, program.programToRun->second);
  }
  endProgram(program, 0);
}

bool waitForProgramDisk(Program& program, bool mayGiveUp) {
  for (;;) {
    if (program.files.fileExists(program.programPath)) break;
    // Cancel counts only if the caller allows giving up; otherwise the prompt comes again.
    if (messageBox(program.windows, 1, "", {program.diskPrompts[0]}) == kAnswerCancel && mayGiveUp) return false;
  }
  program.windows.redrawAllWindows();
  return true;
}

}  // namespace kestril
