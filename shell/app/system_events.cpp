#include "shell/app/system_events.h"

#include <string>

#include "shell/app/machine_facts.h"
#include "shell/app/program.h"
#include "shell/app/program_end.h"
#include "shell/app/program_failure.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/help_window.h"
#include "shell/framework/internal_error.h"
#include "shell/framework/message_box.h"
#include "shell/framework/not_available.h"

namespace kestril {

namespace {

// The desk-accessory subcode that asks for help.
constexpr int kHelpSubcode = 10;

// This desktop has no task switcher: a switch always finds nothing to do.
constexpr int kDesktopTaskSwitchAnswer = kTaskSwitchNothingToDo;

constexpr std::string_view kStartupDiskName = "Pantile startup disk";

void showActiveHelp(Program& program) { showHelp(program.helpSource(), program.windows.currentHelpNumber()); }

}  // namespace

void installFailureHandlers(Program& program) {
  program.files.setFatalErrorHandler([&program](std::string_view text) { fatalError(program, text); });
  program.files.install();
  // Ctrl+Break and Ctrl+C arrive as keys (the terminal is in raw mode), so
  // no break handler is needed to keep them from ending the program.
  program.windows.setSystemEventHook([&program](const Event& event) { handleSystemEvent(program, event); });
}

void handleSystemEvent(Program& program, const Event& event) {
  if (event.kind == EventKind::Help) {
    showActiveHelp(program);
    return;
  }
  if (event.kind != EventKind::System) return;
  switch (static_cast<SystemEvent>(event.code)) {
    case SystemEvent::Redraw: program.windows.redrawAllWindows(); break;
    case SystemEvent::DeskAccessory:
      if (event.detail == kHelpSubcode) {
        showActiveHelp(program);
      } else {
        runDeskAccessoryRequest(program, event.detail);
      }
      break;
    case SystemEvent::TaskSwitch: answerTaskSwitch(program, kDesktopTaskSwitchAnswer); break;
  }
}

void answerTaskSwitch(Program& program, int answer) {
  if (answer == kTaskSwitchNothingToDo) return;
  if (answer == kTaskSwitchRedraw) {
    program.windows.redrawAllWindows();
    return;
  }
  (void)messageBox(program.windows, buttonset::Ok, "Task switch", {"Application yield failed."});
}

bool setupAccessoryAvailable(Program& program) {
  const bool desktopFlag = (program.desktop.configurationWord() & 2) != 0;
  const auto diskNames = programDiskNames(program.distributionDisks, desktopFlag, program.videoFilesPresent);
  const std::string accessory = program.programDirectory + "ptsetup.acc";
  CheckedFileAccess& files = program.files;
  if (diskNames[1] == kStartupDiskName || !program.programOnFloppy || files.fileExists(accessory)) return true;
  if (!files.fileExists("vaver.rrs") &&
      messageBox(program.windows, buttonset::OkCancel, "", {program.diskPrompts[1]}) == kAnswerCancel)
    return false;
  while (!files.fileExists(accessory)) {
    if (messageBox(program.windows, buttonset::OkCancel, "Setup accessory not found",
                   {"The setup accessory is not on or has been", "removed from this disk.  Insert your original",
                    "Kestril Disk 2 or another diskette which", "contains the setup accessory."}) == kAnswerCancel)
      return false;
  }
  return true;
}

void runDeskAccessoryRequest(Program& program, int subcode) {
  // The accessory closes every window: it waits while a dialog runs.
  if (program.windows.holdWhileDialogRuns(
          {EventKind::System, static_cast<std::uint16_t>(SystemEvent::DeskAccessory), 0, 0, 0, subcode}))
    return;
  if (!program.windows.closeAllWindows(0)) return;
  if (subcode == kDeskAccessorySetup && !setupAccessoryAvailable(program)) return;
  // The accessory runs with the handlers from before the program; a fatal
  // error meanwhile closes the account files and ends the program.
  program.files.uninstall();
  try {
    (void)program.desktop.startDeskAccessory(subcode);
  } catch (const FatalError&) {
    program.accounts.account.closeAccountFiles();
    endProgram(program, 1);
  }
  program.files.install();
  program.windows.redrawAllWindows();
}

}  // namespace kestril
