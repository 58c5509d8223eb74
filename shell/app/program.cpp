/*
 * Wires the application together. The constructor hands each feature the shared parts it works on,
 * and callbacks where one feature has to reach another, then fills one command list from all of
 * them. The account commands reach the register to show it or close its windows, the check screen
 * reads and sets the register position kept in the register's session, and a change of settings
 * goes out to both screens. The callbacks look up the program's state when they run, so they see
 * values set after construction.
 */
#include "shell/app/program.h"

#include "shell/app/kestril_status.h"
#include "shell/app/menu_rules.h"
#include "shell/app/program_commands.h"
#include "shell/app/report_category_editing.h"
#include "shell/app/shared_check_commands.h"
#include "shell/app/start_sequence.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"

namespace kestril {

// C++ initialises members in the order the header declares them, whatever the order written here.
// `windows` must come before `problems`, `problems` before `files`, and `registerScreen` before
// `writeChecks`, whose shared commands are made from it. `accountCommands` is built before
// `registerScreen`; that works because its callbacks only capture `this` and touch the screen when
// called. Those captures also tie the object to its address.
Program::Program(Machine& m, Desktop& d)
    : machine(m),
      desktop(d),
      windows(d),
      problems(windows),
      files(m.dos(), problems, &m.bios()),
      accounts(files, m.bios(), m.dos()),
      edit(windows, [this] { updateMenuBar(*this); }),
      accountCommands(
          {.windows = windows,
           .files = files,
           .machine = m,
           .settings = settings,
           .accounts = accounts,
           .today = today,
           .floppyCount = floppyCount,
           .programPath = programPath,
           .showOpenAccount =
               [this] {
                 // A register that is already open is only brought to the front. Otherwise it
                 // opens once closeAllWindows returns true; on false no register is opened.
                 if (Window* shown = registerScreen.window()) {
                   windows.activateWindow(*shown);
                 } else if (windows.closeAllWindows(0)) {
                   registerScreen.open();
                 }
               },
           .closeWindowsBeforeAccountCloses = [this] { return registerScreen.closeWindowsBeforeAccountCloses(); },
           .showStatus = [this] { kestril::showStatus(*this); }}),
      printEngine({.windows = windows,
                   .files = files,
                   .bios = m.bios(),
                   .pageSetups = settings.pageSetups,
                   .floppyCount = floppyCount}),
      registerScreen({.windows = windows,
                      .desktop = d,
                      .bios = m.bios(),
                      .settings = settings,
                      .accounts = accounts,
                      .today = today,
                      .headerCommitsOn = settings.headerCommitsOn,
                      .printEngine = printEngine}),
      writeChecks(
          {.windows = windows,
           .desktop = d,
           .bios = m.bios(),
           .settings = settings,
           .accounts = accounts,
           .today = today,
           .printEngine = printEngine,
           .registerPosition = [this] { return registerScreen.session().engine.rememberedRegisterPosition; },
           .setRegisterPosition =
               [this](std::size_t position) { registerScreen.session().engine.rememberedRegisterPosition = position; },
           .shared = sharedCheckCommands(registerScreen, settings)}),
      reports({.windows = windows,
               .printEngine = printEngine,
               .machine = m,
               .settings = settings,
               .accounts = accounts,
               .today = today,
               .categoryEditing = reportCategoryEditing(registerScreen)}),
      settingsCommands({.windows = windows,
                        .settings = settings,
                        .files = files,
                        .printEngine = printEngine,
                        .floppyCount = floppyCount,
                        .programOnFloppy = programOnFloppy,
                        .waitForProgramDisk =
                            [this] {
                              (void)messageBox(windows, buttonset::Ok, "", {diskPrompts[0]});
                              (void)waitForProgramDisk(*this, false);
                            },
                        .settingsChanged =
                            [this] {
                              registerScreen.followSettings();
                              writeChecks.followSettings();
                            }}) {
  accounts.account.dataFile().useCommitSwitch(settings.headerCommitsOn);
  // The features all exist by now, so their tables can be bound to them. allEnableRules gathers
  // the rules of the same seven tables: a feature added here has to be added there too, or its
  // rules are missing from that list.
  bindCommands(commands, *this, programCommands());
  bindCommands(commands, accountCommands, AccountCommands::commands());
  bindCommands(commands, registerScreen, RegisterScreen::commands());
  bindCommands(commands, writeChecks, WriteChecksScreen::commands());
  bindCommands(commands, reports, ReportScreens::commands());
  bindCommands(commands, edit, EditCommands::commands());
  bindCommands(commands, settingsCommands, SettingsCommands::commands());
}

}  // namespace kestril
