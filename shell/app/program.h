#pragma once
// The main program's program-wide context: the machine and desktop it runs
// on, its windows, the state its start sequence establishes, and the
// features it runs.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/write_checks_screen.h"
#include "common/packed_date.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/menu_bar.h"
#include "platform/machine/machine.h"
#include "register/register_screen.h"
#include "reports/print/print_engine.h"
#include "reports/print_register.h"
#include "reports/screens/report_screens.h"
#include "reports/settings_commands.h"
#include "shell/framework/edit_commands.h"
#include "shell/framework/help_index.h"
#include "shell/framework/problem_boxes.h"
#include "shell/framework/window_ring.h"
#include "storage/account_state.h"
#include "storage/checked_file.h"
#include "storage/dialogs/account_commands.h"
#include "storage/settings_block.h"

namespace kestril {

// The main program's context. The features are built on the parts of it
// they use (their contexts); only the application itself sees it whole.
struct Program {
  Program(Machine& m, Desktop& d);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Machine& machine;
  Desktop& desktop;
  WindowRing windows;
  ProblemBoxes problems;    // how storage tells the user of problems
  CheckedFileAccess files;  // every file operation of the program
  HelpIndex help;           // of K.HLP, for the whole run
  MenuBar menuBar;
  SettingsBlock settings;  // K.CNF, read at start and written at exit
  AccountState accounts;   // the account directory and where the open account lives

  std::string programPath;       // as DOS gave it, upper case
  std::string programDirectory;  // up to and including its last "\"
  std::string startupDirectory;  // restored at exit
  PackedDate today = 0;
  bool installMode = false;
  bool firstRun = true;
  int floppyCount = 0;
  bool settingsOnFloppy = false;
  bool programOnFloppy = false;
  bool hostMachine = false;
  bool distributionDisks = false;
  bool videoFilesPresent = false;
  bool replacementVideoDriver = false;
  std::array<std::string, 2> diskPrompts;
  bool exiting = false;

  // The account named on the command line, until the first pass opens it.
  std::optional<std::string> commandLineAccount;
  // The program File / Run chose, started once the program has ended.
  std::optional<std::pair<std::string, std::string>> programToRun;  // path, argument line
  bool mainRecoveryArmed = false;
  bool redrawRequested = false;
  bool reminderPending = false;  // set once the start sequence is through
  // The start sequence has read the settings: until then (and while the
  // installer runs) the menus offer nothing.
  bool settingsRead = false;

  // The features, and every command of theirs and of the program's own,
  // bound for the dispatcher.
  EditCommands edit;
  AccountCommands accountCommands;
  PrintEngine printEngine;  // every printout, one job at a time
  RegisterScreen registerScreen;
  PrintRegisterChoices printRegisterChoices;  // kept for the run
  WriteChecksScreen writeChecks;
  ReportScreens reports;
  SettingsCommands settingsCommands;
  std::vector<BoundCommand> commands;

  char programDrive() const { return programPath.empty() ? 'C' : programPath[0]; }
  [[nodiscard]] HelpSource helpSource() { return {windows, files, help, programDirectory, diskPrompts[0]}; }
};

}  // namespace kestril
