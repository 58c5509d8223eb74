/*
 * Looks for K.PTA on the current drive and has the desktop start it. The drive letter decides the
 * search: from C up there is one look and a message, below that a loop that asks for the disk
 * until the file turns up or the user presses Esc. While searching, a critical error handler turns
 * drive errors into a retry question. The handler and the loop share abandoned_, which carries an
 * Esc from that question back to the loop.
 */
#include "launcher/launcher.h"

#include <string>

#include "platform/desktop/desktop.h"
#include "platform/machine/dos.h"
#include "platform/machine/install_starter.h"
#include "platform/machine/machine.h"

namespace kestril {

namespace {

constexpr std::string_view kMissingTitle = "Problem";
constexpr std::string_view kMissingText =
    "Change to the directory containing the files K.EXE and K.PTA before running K.EXE. Press Enter to exit.";
constexpr std::string_view kDiskTitle = "Insert Disk";
constexpr std::string_view kShippedDiskPrompt =
    "Please insert KESTRIL DISK 1 into drive A. Press Enter to continue or Esc to exit.";
constexpr std::string_view kWorkingDiskPrompt =
    "Please insert WORKING DISK 2 into drive A. Press Enter to continue or Esc to exit.";
constexpr std::string_view kDoorText = "Check if the drive door is closed. Press Enter to retry, or Esc to exit.";

// The drive letter stands first in a path template and after "drive " in a prompt.
std::string withDrive(std::string_view text, char drive) {
  // Text without a match comes back unchanged. With drive B, "a:k.pta" becomes "B:k.pta" and "into
  // drive A." becomes "into drive B."; the letter sits 6 characters into "drive A".
  std::string result(text);
  if (result.size() > 1 && result[1] == ':') result[0] = drive;
  if (const auto at = result.find("drive A"); at != std::string::npos) result[at + 6] = drive;
  return result;
}

bool fileFound(Dos& dos, const std::string& path) {
  FindState state;
  return dos.findFirst(path, 0, state).ok();
}

class Launcher {
 public:
  explicit Launcher(Machine& machine) : machine_(machine), dos_(machine.dos()), desktop_(machine) {}

  int run() {
    const bool startedByInstallStarter = machine_.interruptFcSignature() == kInstallStarterSignature;
    if (!desktop_.bind()) return 0;
    // Installed before the first file search, since an open drive door would show up there. The
    // handler captures this object, so the old one is put back before the program is started.
    auto oldHandler = dos_.setCriticalErrorHandler([this](const CriticalError&) { return onCriticalError(); });
    // DOS counts drives from 0, so 0 gives 'A' and 2 gives 'C', the first letter treated as a
    // fixed disk.
    const char drive = static_cast<char>('A' + dos_.currentDrive());
    const std::string programPath = withDrive("a:k.pta", drive);
    const bool found = drive >= 'C' ? findOnFixedDisk(programPath) : waitForFloppy(programPath, drive);
    dos_.setCriticalErrorHandler(std::move(oldHandler));
    if (found) {
      const std::string tail = startedByInstallStarter ? " " + std::string(kInstallModeToken) : " ";
      desktop_.startProgram(programPath, tail);  // returns only when K.PTA cannot be started
    }
    desktop_.release();
    return 0;
  }

 private:
  bool findOnFixedDisk(const std::string& programPath) {
    if (fileFound(dos_, programPath)) return true;
    (void)desktop_.startupMessageBox(kStartupBoxEnterOnly, kMissingTitle, kMissingText);
    return false;
  }

  bool waitForFloppy(const std::string& programPath, char drive) {
    if (fileFound(dos_, programPath)) return true;
    // INSTALL.COM is on the shipped disk only; a working disk lacks it.
    const bool shippedDisk = fileFound(dos_, withDrive("a:install.com", drive));
    // Chosen once, from the disk present at the start, so the prompt stays the same while disks
    // are swapped.
    const std::string prompt = withDrive(shippedDisk ? kShippedDiskPrompt : kWorkingDiskPrompt, drive);
    for (;;) {
      // Esc in the door message only makes the file search fail; without this test the loop would
      // go on to ask for a disk.
      if (abandoned_) return false;
      if (desktop_.startupMessageBox(kStartupBoxEscAllowed, kDiskTitle, prompt) == kAnswerCancel) return false;
      if (fileFound(dos_, programPath)) return true;
    }
  }

  CriticalAction onCriticalError() {
    if (desktop_.startupMessageBox(kStartupBoxCriticalError, kMissingTitle, kDoorText) == kAnswerCancel) {
      abandoned_ = true;
      return CriticalAction::Ignore;
    }
    return CriticalAction::Retry;
  }

  Machine& machine_;
  Dos& dos_;
  Desktop desktop_;
  bool abandoned_ = false;
};

}  // namespace

int runLauncher(Machine& machine) { return Launcher(machine).run(); }

}  // namespace kestril
