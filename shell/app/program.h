#pragma once
// The main program's program-wide context: the machine and desktop it runs
// on, its windows, and the state its start sequence establishes.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/packed_date.h"
#include "platform/desktop/desktop.h"
#include "platform/machine/machine.h"
#include "platform/desktop/menu_bar.h"
#include "shell/framework/help_index.h"
#include "shell/framework/problem_boxes.h"
#include "shell/app/screens.h"
#include "shell/framework/window_ring.h"
#include "storage/account_state.h"
#include "storage/checked_file.h"
#include "storage/settings_block.h"

namespace kestril {

struct RegisterSession;

struct Program {
  Program(Machine& m, Desktop& d)
      : machine(m), desktop(d), windows(d), problems(windows), files(m.dos(), problems, &m.bios()),
        accounts(files, m.bios(), m.dos()) {
    accounts.account.dataFile().useCommitSwitch(settings.headerCommitsOn);
  }

  Machine& machine;
  Desktop& desktop;
  WindowRing windows;
  ProblemBoxes problems;    // how storage tells the user of problems
  CheckedFileAccess files;  // every file operation of the program
  HelpIndex help;           // of K.HLP, for the whole run
  MenuBar menuBar;
  Screens screens;
  SettingsBlock settings;  // K.CNF, read at start and written at exit
  AccountState accounts;   // the account directory and where the open account lives
  std::shared_ptr<RegisterSession> registerSession;  // the register's state while an account is open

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

  char programDrive() const { return programPath.empty() ? 'C' : programPath[0]; }
};

}  // namespace kestril
