/*
 * Starts a machine from the environment variables that the runner or the previous program set.
 * They fill a MachineStart, create builds the machine from it without a backend, and the backend
 * is then made and attached.
 */
#include <cstdio>
#include <cstdlib>

#include "platform/machine/machine_impl.h"
#include "platform/machine/profile_fields.h"

namespace kestril {

namespace {

// An unset variable and an empty one both come back as "", so callers cannot tell them apart.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::unique_ptr<Machine> Machine::fromEnvironment(BackendMaker terminal) {
  MachineStart start;
  start.profileFolder = variable(kEnvProfile);
  if (start.profileFolder.empty()) {
    std::fprintf(stderr, "This program runs on the Kestril machine: start it with ./kestril\n");
    std::exit(1);
  }
  // Anything but "headless", including no value, means the terminal.
  start.backend = variable(kEnvBackend) == "headless" ? BackendKind::Headless : BackendKind::Terminal;
  const std::string fd = variable(kEnvScriptFd);
  start.scriptFd = fd.empty() ? -1 : std::atoi(fd.c_str());
  if (!variable(kEnvDate).empty()) start.date = variable(kEnvDate);
  start.programPath = variable(kEnvProgram);
  start.commandTail = variable(kEnvTail);
  start.directory = variable(kEnvDirectory);
  start.interruptFcHook = profileini::parseSignatureText(variable(kEnvInterruptFc));

  auto machine = create(start, nullptr);
  if (!machine) std::exit(1);
  // A backend maker needs the finished machine. The callback keeps the plain pointer because the
  // unique_ptr moves to the caller while the Machine itself stays where it is.
  Machine* self = machine.get();
  machine->impl_->backend =
      start.backend == BackendKind::Headless
          ? makeHeadlessBackend(start.scriptFd,
                                [self](char drive, const std::string& disk) { return self->insertDisk(drive, disk); })
          : terminal(*machine);
  machine->impl_->backend->showVideo(&machine->bios().video());
  return machine;
}

}  // namespace kestril
