#pragma once
// Replacing the running program by another program of the machine, with
// the machine carried over in the environment. Shared by the machine
// runner (the first program) and Machine::startProgram (every later one).
#include <cstdint>
#include <string>

#include "platform/machine/machine.h"

namespace kestril {

enum class StartFailure : std::uint8_t {
  NotAProgram,  // nothing there, or no program of the machine (machine_files.h)
  HostFailure,  // the host could not start it
};

// Starts the program `start.programPath` (a full DOS path) of `profile`
// with the rest of `start`. The file found there must be one of the
// machine's programs; the build's own file of that program is what runs.
// `location`, when given, is the full DOS path of the file to start, for a
// program whose first command-line word is not one (typed without a
// directory). On success it does not return; on failure `error` holds the
// message ("Cannot start C:\TOOLS\X.EXE: ...").
StartFailure startMachineProgram(const MachineProfile& profile, const MachineStart& start, std::string& error,
                                 const std::string& location = {});

}  // namespace kestril
