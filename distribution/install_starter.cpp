/*
 * Starts K.EXE from the directory this program was run from, prompting for a disk until the file
 * is found or the user gives up.
 */
#include "distribution/install_starter.h"

#include <string>

#include "platform/machine/install_starter.h"
#include "platform/machine/machine.h"
#include "platform/machine/text_console.h"

namespace kestril {

namespace {

bool fileThere(Dos& dos, const std::string& path) {
  FindState state;
  return dos.findFirst(path, 0, state).ok();
}

}  // namespace

int runInstallStarter(Machine& machine) {
  machine.hookInterruptFc(kInstallStarterSignature);
  const std::string& self = machine.programPath();
  // "A:\INSTALL.COM" gives "A:\K.EXE"; for a path without a backslash, npos + 1 is 0 and the bare
  // name remains.
  const std::string launcher = self.substr(0, self.rfind('\\') + 1) + "K.EXE";
  TextConsole console(machine.backend());
  // An empty drive fails the search without a box: no critical-error
  // handler is installed.
  while (!fileThere(machine.dos(), launcher)) {
    console.write("Please insert KESTRIL DISK 2 into drive " + launcher.substr(0, 1) + ".\n");
    console.write("Press Enter to continue, or Esc to exit. ");
    const keys::KeyCode key = console.readKeyWithEcho();
    console.write("\n");
    // Every key but Enter ends the program, not just Esc; Enter repeats the search.
    if (key != keys::Enter) return 1;
  }
  (void)machine.startProgram(launcher, "");
  return 1;
}

}  // namespace kestril
