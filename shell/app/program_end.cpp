/*
 * Restores the video driver before machine.exit, because nothing after that call runs.
 */
#include "shell/app/program_end.h"

#include "shell/app/program.h"
#include "shell/app/video_driver_check.h"

namespace kestril {

void endProgram(Program& program, int exitCode) {
  restoreVideoDriver(program);
  program.machine.exit(exitCode);
}

}  // namespace kestril
