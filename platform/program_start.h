#pragma once
// Replacing the running program by another program of the machine, with
// the machine carried over in the environment. Shared by the machine
// runner (the first program) and Machine::startProgram (every later one).
#include <functional>
#include <string>

#include "platform/machine.h"

namespace kestril {

// Starts the program `start.programPath` (a full DOS path) of `profile`
// with the rest of `start`: its host file must exist and be executable.
// `location`, when given, is the full DOS path of the file to start, for a
// program whose first command-line word is not one (typed without a
// directory).
// `beforeStart` runs just before this process is replaced (to give the
// terminal back). Returns false with a message in `error` when the program
// cannot be started; on success it does not return.
bool startMachineProgram(const MachineProfile& profile, const MachineStart& start,
                         const std::function<void()>& beforeStart, std::string& error,
                         const std::string& location = {});

}  // namespace kestril
