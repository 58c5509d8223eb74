/*
 * Restores the video driver before the machine's exit call ends the program.
 */
#include "shell/program_end.h"

#include "shell/program.h"
#include "shell/video_driver_check.h"

namespace kestril {

void endProgram(Program& program, int exitCode) {
  restoreVideoDriver(program);
  program.machine.exit(exitCode);
}

}  // namespace kestril
