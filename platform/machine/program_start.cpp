/*
 * Starts another of the machine's programs by replacing the process image, with the machine
 * described in environment variables. startMachineProgram finds the host file for a DOS path, sets
 * the variables and calls execv. Machine::startProgram does this in the current process, while
 * Machine::runProgram does it in a forked child and waits for the exit code. Both take their
 * settings from startFor, which derives them from the running machine's own start.
 */
#include "platform/machine/program_start.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/machine/dos_paths.h"
#include "platform/machine/machine_files.h"
#include "platform/machine/profile_fields.h"

namespace kestril {

namespace {

// The final 1 replaces a value inherited from an earlier start.
void setVariable(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

// The KESTRIL_* variables the started program builds its machine from.
void setMachineEnvironment(const MachineProfile& profile, const MachineStart& start) {
  setVariable(kEnvProfile, profile.folder.string());
  setVariable(kEnvBackend, start.backend == BackendKind::Headless ? "headless" : "terminal");
  // Optional values that do not apply are unset rather than skipped, here and below. Otherwise the
  // new program would inherit the variable this process was itself started with.
  if (start.backend == BackendKind::Headless && start.scriptFd >= 0) {
    setVariable(kEnvScriptFd, std::to_string(start.scriptFd));
    // The script goes on being read by the started program.
    const int flags = ::fcntl(start.scriptFd, F_GETFD);
    // With close-on-exec left set, execv would close the descriptor and the number just passed on
    // would name nothing.
    if (flags >= 0) ::fcntl(start.scriptFd, F_SETFD, flags & ~FD_CLOEXEC);
  } else {
    ::unsetenv(kEnvScriptFd);
  }
  if (start.date)
    setVariable(kEnvDate, *start.date);
  else
    ::unsetenv(kEnvDate);
  setVariable(kEnvProgram, start.programPath);
  setVariable(kEnvTail, start.commandTail);
  setVariable(kEnvDirectory, start.directory);
  if (start.interruptFcHook)
    setVariable(kEnvInterruptFc, profileini::signatureText(*start.interruptFcHook));
  else
    ::unsetenv(kEnvInterruptFc);
}

// What the DOS path names on the host, or the reason it names no program.
std::optional<std::filesystem::path> findProgram(const MachineProfile& profile, const std::string& dosPath,
                                                 std::string& reason) {
  // Only the profile is at hand here, so drive C and an empty current directory are supplied for
  // whatever the path leaves out.
  auto dos = dospath::parse(dosPath, 'C', [](char) { return std::string(); });
  auto host = dos.ok() ? dospath::lookup(profile.driveFolder(dos.value.drive), dos.value.elements)
                       : DosResult<dospath::HostEntry>::failure(dos.error);
  // A link that leaves the drive is there, though DOS may not follow it.
  const bool leavesDrive = !host.ok() && host.error == DosError::AccessDenied;
  // A link that leaves the drive passes this test, then fails below with the other message,
  // because its lookup gave no host path to check.
  if (!leavesDrive && (!host.ok() || !host.value.exists)) {
    reason = "no such program on the machine";
    return std::nullopt;
  }
  auto program = host.ok() ? machineProgramOf(host.value.path) : std::nullopt;
  if (!program) reason = "it is not one of the machine's programs";
  return program;
}

}  // namespace

// Each return is a failure, since a successful execv does not come back. NotAProgram is returned
// before the environment is touched; HostFailure comes after it has been changed.
StartFailure startMachineProgram(const MachineProfile& profile, const MachineStart& start, std::string& error,
                                 const std::string& location) {
  std::string reason;
  const auto program = findProgram(profile, location.empty() ? start.programPath : location, reason);
  if (!program) {
    error = "Cannot start " + start.programPath + ": " + reason;
    return StartFailure::NotAProgram;
  }
  const std::string hostPath = program->string();
  setMachineEnvironment(profile, start);
  // execv discards the stdio buffers with the old image, so pending output has to go out now.
  std::fflush(stdout);
  std::fflush(stderr);
  // The program gets only its own path as an argument. The command tail travels in kEnvTail.
  char* const arguments[] = {const_cast<char*>(hostPath.c_str()), nullptr};
  ::execv(hostPath.c_str(), arguments);
  error = "Cannot start " + start.programPath + ": " + std::strerror(errno);
  return StartFailure::HostFailure;
}

// Starts from a copy of the current settings, so the backend, script descriptor, date and
// interrupt hook carry over. Only the program, tail and directory are replaced.
MachineStart Machine::startFor(std::string_view fullDosPath, std::string_view commandTail) {
  MachineStart next = start();
  next.programPath = std::string(fullDosPath);
  next.commandTail = std::string(commandTail);
  const int drive = dos().currentDrive();
  auto directory = dos().currentDirectory(drive);
  // Drive 0 is A, so drive 2 with directory "TOOLS" gives "C:\TOOLS". If the directory cannot be
  // read, the drive's root is used.
  next.directory = std::string(1, static_cast<char>('A' + drive)) + ":\\" + (directory.ok() ? directory.value : "");
  return next;
}

// Coming back at all means the start failed, so the only result is false, after the reason has
// been printed.
bool Machine::startProgram(std::string_view dosPath, std::string_view commandTail) {
  // The terminal is given back first: to the program, or to the message
  // that says why it cannot start. A path DOS cannot take names nothing.
  handOver();
  auto full = dos().fullPath(dosPath);
  std::string error;
  (void)startMachineProgram(profile(), startFor(full.ok() ? full.value : std::string(dosPath), commandTail), error);
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}

// Gives the child's exit code, or nullopt if the path is bad, the fork or wait fails, or the child
// did not exit normally. A child that could not start its program exits with 127.
std::optional<int> Machine::runProgram(std::string_view dosPath, std::string_view commandTail) {
  auto full = dos().fullPath(dosPath);
  // Tested before handOver, so a path DOS refuses leaves the terminal as it is.
  if (!full.ok()) return std::nullopt;
  const MachineStart next = startFor(full.value, commandTail);
  handOver();
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    // The child is a copy of this process, so it must leave by _exit: a normal exit would run the
    // parent's exit handlers and flush its copied buffers a second time.
    std::string error;
    (void)startMachineProgram(profile(), next, error);
    std::fprintf(stderr, "%s\n", error.c_str());
    ::_exit(127);
  }
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace kestril
