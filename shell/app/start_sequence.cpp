/*
 * Takes the program from its command line to the running event loop. The order matters: the
 * desktop comes up first so that problems can be shown, then the failure handlers, then the facts
 * about path, drives and disks that the video check, the menus and the install offer rely on. The
 * steps share their results through Program, above all installMode, which splits the run into an
 * installation that ends the program and a normal start that loads settings and date. Failures
 * leave through endProgram with exit code 1.
 */
#include "shell/app/start_sequence.h"

#include <algorithm>
#include <cctype>

#include "common/packed_date.h"
#include "install/installer.h"
#include "platform/machine/install_starter.h"
#include "platform/machine/resident_bus.h"
#include "shell/app/event_loop.h"
#include "shell/app/machine_facts.h"
#include "shell/app/menu_rules.h"
#include "shell/app/menu_table.h"
#include "shell/app/program.h"
#include "shell/app/program_end.h"
#include "shell/app/program_settings.h"
#include "shell/app/system_events.h"
#include "shell/app/video_driver_check.h"
#include "shell/framework/help_index.h"
#include "shell/framework/internal_error.h"
#include "shell/framework/message_box.h"
#include "storage/account_directory_entry.h"
#include "storage/account_paths.h"
#include "storage/recovery.h"

namespace kestril {

namespace {

// Title of the box failStart shows.
constexpr std::string_view kProblem = "P R O B L E M";

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char above 127 can have.
std::string upperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Step 2: the desktop binding and the components every window needs.
bool startDesktop(Program& program) {
  // The && chain stops at the first failure, so no font or cursor is created unless the binding
  // succeeded; the caller reports one common message for all of them.
  Desktop& desktop = program.desktop;
  return desktop.bind() && desktop.createFont(FontId::Normal) && desktop.createFont(FontId::Emphasis) &&
         desktop.createFont(FontId::Small) && desktop.createMouseCursor();
}

// Steps 4 and 5: where the program is, and what kind of machine and disks.
void learnWhereWeAre(Program& program, const std::vector<std::string>& arguments) {
  // An empty argument list gives an empty path, which has no backslash and so ends in the failure
  // below.
  program.programPath = upperCase(arguments.empty() ? std::string() : arguments[0]);
  const auto lastBackslash = program.programPath.rfind('\\');
  if (lastBackslash == std::string::npos) failStart(program, {"K.PTA not found in current directory."});
  // Keeps the trailing backslash, so file names can be appended directly: "C:\APP\K.PTA" gives
  // "C:\APP\".
  program.programDirectory = program.programPath.substr(0, lastBackslash + 1);
  Machine& machine = program.machine;
  program.floppyCount = countFloppies(machine.bios(), machine.dos());
  program.hostMachine = isHostMachine(machine.bios());
  const bool desktopFlag = (program.desktop.configurationWord() & 2) != 0;
  // Floppy drives take the first letters: with two of them the limit is 'C', so A and B count as
  // floppies and C does not. floppyCount must be set before this.
  program.programOnFloppy = program.programDrive() < 'A' + program.floppyCount;
  // With the desktop flag on a machine that is not the host maker's, the video files are taken as
  // present without a probe. Otherwise either one of the two files is enough.
  if (desktopFlag && !program.hostMachine) {
    program.videoFilesPresent = true;
  } else {
    program.videoFilesPresent = program.files.fileExists(program.programDirectory + "vaver.rrs") ||
                                program.files.fileExists(program.programDirectory + "KVID.EXE");
  }
  program.distributionDisks = program.files.fileExists(program.programDirectory + "install.pta");
  // The disk names depend on distributionDisks and videoFilesPresent, so the prompts can be made
  // only after both are known. checkVideoDriver and later steps run after this.
  const auto names = programDiskNames(program.distributionDisks, desktopFlag, program.videoFilesPresent);
  for (int i = 0; i < 2; ++i) program.diskPrompts[i] = diskPrompt(names[i], program.programDrive());
}

// Step 8: on the distribution disks, offer to install first.
void offerToInstall(Program& program) {
  // Nothing is offered when the program runs from a hard disk, from disks without install.pta, or
  // when the command line already asked for the installation.
  if (!program.programOnFloppy || !program.distributionDisks || program.installMode) return;
  const std::string pressEnter = std::string(1, kTabEscape) + char(3) + "Press Enter to install Kestril";
  // Sets the button labels for the box that follows, so it has to come before the messageBox call.
  customButtons(program.windows, {"Install", "Cancel"});
  const auto answer =
      messageBox(program.windows, 0, "Kestril Not Installed",
                 {"Before proceeding, you should install", "Kestril. While this is not strictly",
                  "required, installing configures Kestril", "for the best performance on your computer.", "",
                  pressEnter, "or Press Esc to skip install"});
  if (answer == kAnswerOk || program.windows.messages().lastKey == keys::alt('I')) program.installMode = true;
}

// Step 9.
void warnAboutOldDos(Program& program) {
  Dos& dos = program.machine.dos();
  // The warning belongs to the installation alone, so this step must follow offerToInstall, which
  // may have just turned installMode on. Version 2.10 gets the warning; 2.11 and 3.0 do not.
  if (!program.installMode || dos.majorVersion() >= 3 || dos.minorVersion() >= 11) return;
  (void)messageBox(program.windows, 0, "W A R N I N G",
                   {"Your version of DOS is earlier than 2.11.", "Some versions of DOS earlier than 2.11 are",
                    "not compatible with Pantile programs.", "", "If you experience problems with Kestril, call",
                    "Orvane Customer Support."});
}

// Step 12: the installer, on what the start found out about the machine.
void install(Program& program) {
  Desktop& desktop = program.desktop;
  // The fields are filled by position, so their order must match InstallContext.
  // replacementVideoDriver comes from checkVideoDriver, which has run by now.
  InstallContext context{program.windows,
                         program.files,
                         program.machine.residentBus().dosMemory(),
                         {program.floppyCount, program.hostMachine, desktop.kernelVersion(),
                          (desktop.environmentFlags() & 2) == 0, program.replacementVideoDriver}};
  runInstaller(context);
}

// Step 13: the near heap must give at least 10,000 bytes in blocks of 1000.
void checkMemory(Program& program) {
  const long available = static_cast<long>(program.machine.profile().freeMemoryKb) * 1024;
  // Whole blocks only, at most 100 of them: 9 KB is 9216 bytes, giving 9000 and a failed start,
  // while 10 KB is 10240 bytes, giving 10000, which just passes.
  const long total = std::min(100L, available / 1000) * 1000;
  if (total < 10000) failStart(program, {std::to_string(total) + " is not enough memory to run Kestril."});
}

// Step 18.
void showWelcome(Program& program) {
  const std::string tab3 = std::string(1, kTabEscape) + char(3);
  const std::string tab5 = std::string(1, kTabEscape) + char(5);
  (void)messageBox(
      program.windows, 0, "Welcome to Kestril",
      {"Thank you for choosing Kestril.  We hope you", "like it.", "", "The first thing you should do to get started",
       "quickly is set up a new account.  To set up", "a new account:", "",
       tab3 + "\xFE Select \"New\" from the File menu after", tab5 + "you press the OK pushbutton below.  (To",
       tab5 + "press the OK pushbutton, click on it with", tab5 + "the mouse or press the Enter key.)"});
}

// Step 21: "D:\DIR\NAME.EXT" names the data directory and the account.
void takeCommandLineAccount(Program& program, const std::string& argument) {
  // The argument is put in upper case before it is split, as the program path is.
  const SplitName split = splitTypedName(upperCase(argument));
  // A bare file name keeps the data directory from the settings.
  if (!split.directory.empty()) program.settings.dataDirectory = split.directory;
  // Cuts the extension: "HOME.DAT" becomes "HOME". Without a dot, find gives npos and substr keeps
  // the whole name.
  program.settings.currentAccount = directoryName(split.name.substr(0, split.name.find('.')));
  program.commandLineAccount = program.settings.currentAccount;
}

}  // namespace

// Declared noreturn, so it relies on endProgram not coming back; callers go on as if the failed
// condition held no longer.
void failStart(Program& program, const std::vector<std::string>& lines) {
  (void)messageBox(program.windows, 0, kProblem, lines);
  endProgram(program, 1);
}

void runMainProgram(Program& program, const std::vector<std::string>& arguments) {
  const std::string firstArgument = arguments.size() > 1 ? arguments[1] : std::string();
  // Compares just the start of the argument, so text after the token does not matter. An argument
  // shorter than the token is no problem, since substr stops at its end.
  program.installMode = firstArgument.substr(0, kInstallModeToken.size()) == kInstallModeToken;
  if (!startDesktop(program)) {
    failStart(program,
              {"Cannot load Kestril: Too many user-defined", "components.", "", "Contact Orvane Customer Support."});
  }
  // Comes before the first file probes in learnWhereWeAre, so that disk errors there meet the
  // program's own handler.
  installFailureHandlers(program);
  learnWhereWeAre(program, arguments);
  checkVideoDriver(program);
  program.menuBar = makeMenuBar(program.installMode);
  (void)applyMenuRules(program.menuBar, gatherMenuFacts(program));
  program.desktop.drawMenuBar(&program.menuBar);
  // Both hooks hold a reference to `program`, which must therefore live as long as its windows use
  // them.
  program.windows.setCommandHook([&program](const Event& e) { return dispatchCommand(program, e); });
  program.windows.setActiveChangedHook([&program] { updateMenuBar(program); });
  offerToInstall(program);
  warnAboutOldDos(program);
  // False means that the user cancelled the request for the disk.
  if (!waitForProgramDisk(program, true)) endProgram(program, 1);
  try {
    // From here on a fatal error may be thrown to the handlers below instead of ending the program
    // on the spot, so this must be set inside the try block.
    program.mainRecoveryArmed = true;
    if (program.installMode) {
      install(program);
      // The installation is a run of its own: settings, help index and event loop are not reached.
      endProgram(program, 0);
    }
    checkMemory(program);
    loadHelpIndex(program.helpSource());
    program.today = packDosDate(program.machine.dos().date());
    (void)loadSettings(program);
    program.settingsRead = true;
    // Also catches a date of 0, which packDosDate gives for a year outside its range. The settings
    // must be loaded first because the dialog shows the last-run date when that is later than
    // today.
    if (program.today < make_packed_date(1987, 1, 1)) setDate(program);
    if (program.firstRun && firstArgument.empty()) showWelcome(program);
    // Stored after setDate, which still needs the previous run's date and may change today.
    program.settings.lastRunDate = program.today;
  } catch (const MainRecovery&) {
    endProgram(program, 0);
  } catch (const FatalError&) {
    // The problem has been shown; a start that cannot finish has failed.
    endProgram(program, 1);
  }
  // Follows loadSettings so that the account and directory named on the command line replace the
  // saved ones.
  if (!firstArgument.empty() && !program.installMode) takeCommandLineAccount(program, firstArgument);
  program.reminderPending = true;
  runEventLoop(program);
}

}  // namespace kestril
