/*
 * Swaps in a compact video driver at the start on the host maker's small machines and brings the
 * standard one back at the end. The two functions are tied by replacementVideoDriver:
 * checkVideoDriver sets it after a successful load, and restoreVideoDriver does nothing without
 * it.
 */
#include "shell/app/video_driver_check.h"

#include <string>

#include "shell/app/program.h"
#include "shell/app/program_end.h"
#include "shell/app/start_sequence.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

// Driver kinds as videoDriverKind() reports them: the text driver can stay, the replaceable one is
// exchanged.
constexpr int kTextDriver = 4;
constexpr int kReplaceableDriver = 6;

bool inProgramDirectory(Program& program, const std::string& name) {
  return program.files.fileExists(program.programDirectory + name);
}

// The text must end in a one-character drive letter and a period, as the second character from the
// end is overwritten: "drive X." with 'A' becomes "drive A.".
std::string withProgramDrive(std::string text, char drive) {
  text[text.size() - 2] = drive;  // "... in drive X."
  return text;
}

}  // namespace

void checkVideoDriver(Program& program) {
  const bool smallHostMachine =
      program.hostMachine && program.machine.bios().memorySizeKb() <= 320 && program.desktop.kernelVersion() <= 39;
  if (!smallHostMachine) return;
  const int kind = program.desktop.videoDriverKind();
  if (kind == 0 || kind == kTextDriver) return;
  // Reached on small machines alone; elsewhere an unknown kind is accepted because the check has
  // already returned.
  if (kind != kReplaceableDriver) failStart(program, {"Unknown video driver.  Exiting."});
  const std::string prompt = withProgramDrive("Please insert Kestril Disk 2 in drive X.", program.programDrive());
  // Looks again after each OK, so a wrong disk just brings the prompt back; Cancel ends the start.
  while (!inProgramDirectory(program, "PTVDK.RES")) {
    if (messageBox(program.windows, 1, "", {prompt}) == kAnswerCancel) endProgram(program, 1);
  }
  // If the load fails, the flag stays off and the start goes on with the present driver.
  if (program.desktop.loadResource(program.programDirectory + "PTVDK.RES")) program.replacementVideoDriver = true;
}

void restoreVideoDriver(Program& program) {
  if (!program.replacementVideoDriver) return;
  // Read before unloadVideoDriver below, while the driver is still loaded. With no usable record,
  // KVID.EXE gets "AUTO".
  const auto record = program.desktop.videoDriverRecord();
  std::string tail = "AUTO";
  if (!record.empty() && record[0] != 0) {
    tail.assign(record.begin() + 5, record.end());
    // Keeps the name up to the first period or zero byte: "ABC.DRV" becomes "ABC". The length 2 is
    // needed because the literal would otherwise end at its zero.
    tail = tail.substr(0, tail.find_first_of(std::string(".\0", 2)));
  }
  std::string prompt = program.distributionDisks ? "Please insert Kestril Disk 2 in drive X."
                                                 : "Please insert Working Disk 2 in drive X.";
  // Working disks that hold the video files have them on disk 1, so the prompt's single '2' is
  // changed before the drive letter goes in.
  if (!program.distributionDisks && program.videoFilesPresent) {
    for (char& c : prompt)
      if (c == '2') c = '1';
  }
  prompt = withProgramDrive(prompt, program.programDrive());
  while (!inProgramDirectory(program, "KVID.EXE")) (void)program.desktop.startupMessageBox(0, "", prompt);
  // Cleared before the driver is exchanged, so a second call returns at once.
  program.replacementVideoDriver = false;
  program.desktop.unloadVideoDriver();  // KVID.EXE puts the standard driver in its place
  // Run and waited for, so that a program chosen with Run File still starts
  // afterwards and the caller still sees this program's exit code.
  (void)program.machine.runProgram(program.programDirectory + "KVID.EXE", tail);
}

}  // namespace kestril
