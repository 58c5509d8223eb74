/*
 * Hands the machine over to another program by finding its host file, describing the machine in
 * environment variables and calling execv. Machine::startProgram does this in the current process,
 * which is gone if it succeeds; Machine::runProgram does it in a forked child and waits for the
 * exit code. Both take the new program's path, tail and current directory from startFor before the
 * terminal is handed over.
 */
#include "platform/program_start.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/dos_paths.h"

namespace kestril {

namespace {

void setVariable(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

// The KESTRIL_* variables the started program builds its machine from.
void setMachineEnvironment(const MachineProfile& profile, const MachineStart& start) {
  setVariable(kEnvProfile, profile.folder.string());
  setVariable(kEnvBackend, start.backend == BackendKind::Headless ? "headless" : "terminal");
  if (start.backend == BackendKind::Headless && start.scriptFd >= 0) {
    setVariable(kEnvScriptFd, std::to_string(start.scriptFd));
    // The script goes on being read by the started program.
    const int flags = ::fcntl(start.scriptFd, F_GETFD);
    // execv closes descriptors marked FD_CLOEXEC, which would leave the variable naming a closed
    // one.
    if (flags >= 0) ::fcntl(start.scriptFd, F_SETFD, flags & ~FD_CLOEXEC);
  } else {
    ::unsetenv(kEnvScriptFd);
  }
  // An unset date must remove the variable, or a value in this process's own environment would be
  // passed on.
  if (start.date)
    setVariable(kEnvDate, *start.date);
  else
    ::unsetenv(kEnvDate);
  setVariable(kEnvProgram, start.programPath);
  setVariable(kEnvTail, start.commandTail);
  setVariable(kEnvDirectory, start.directory);
}

// The regular-file test is needed because directories can pass the X_OK check as well.
bool isExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

bool startMachineProgram(const MachineProfile& profile, const MachineStart& start,
                         const std::function<void()>& beforeStart, std::string& error,
                         const std::string& location) {
  // `location` only decides which file is run; the environment still carries `programPath`.
  auto dos = dospath::parse(location.empty() ? start.programPath : location, 'C', [](char) { return std::string(); });
  // A parse error is passed on as a failed lookup, so the one test below covers both.
  auto host = dos.ok() ? dospath::lookup(profile.driveFolder(dos.value.drive), dos.value.elements)
                       : DosResult<dospath::HostEntry>::failure(dos.error);
  if (!host.ok() || !host.value.exists || !isExecutableFile(host.value.path.string())) {
    error = "Cannot start " + start.programPath + ": no such program on the machine";
    if (host.ok()) error += " (" + host.value.path.string() + ")";
    return false;
  }
  const std::string hostPath = host.value.path.string();
  // Everything that can be checked has been by now, so a missing program leaves the environment
  // and the terminal as they were.
  setMachineEnvironment(profile, start);
  beforeStart();
  // execv discards unwritten stdio buffers along with the process image.
  std::fflush(stdout);
  std::fflush(stderr);
  char* const arguments[] = {const_cast<char*>(hostPath.c_str()), nullptr};
  ::execv(hostPath.c_str(), arguments);
  // Reached only when execv failed; `beforeStart` has already run by then.
  error = "Cannot start " + start.programPath + " (" + hostPath + ")";
  return false;
}

MachineStart Machine::startFor(std::string_view fullDosPath, std::string_view commandTail) {
  MachineStart next = start();
  next.programPath = std::string(fullDosPath);
  next.commandTail = std::string(commandTail);
  const int drive = dos().currentDrive();
  auto directory = dos().currentDirectory(drive);
  // Drive numbers count from 0 for A, so 2 gives "C:\". When the directory cannot be read, the new
  // program starts in the root.
  next.directory = std::string(1, static_cast<char>('A' + drive)) + ":\\" + (directory.ok() ? directory.value : "");
  return next;
}

bool Machine::startProgram(std::string_view dosPath, std::string_view commandTail) {
  auto full = dos().fullPath(dosPath);
  if (!full.ok()) return false;
  std::string error;
  const bool started = startMachineProgram(profile(), startFor(full.value, commandTail), [this] { handOver(); }, error);
  // A successful start never returns, so there is always an error to print here.
  std::fprintf(stderr, "%s\n", error.c_str());
  return started;
}

std::optional<int> Machine::runProgram(std::string_view dosPath, std::string_view commandTail) {
  auto full = dos().fullPath(dosPath);
  if (!full.ok()) return std::nullopt;
  const MachineStart next = startFor(full.value, commandTail);
  // Done once, before the fork; the child therefore passes an empty `beforeStart`.
  handOver();
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  // The child changes only its own copy of the environment. If the start fails it leaves by _exit,
  // which skips the exit handlers and static destructors inherited from the parent, and the caller
  // sees exit code 127.
  if (child == 0) {
    std::string error;
    (void)startMachineProgram(profile(), next, [] {}, error);
    std::fprintf(stderr, "%s\n", error.c_str());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    if (errno != EINTR) return std::nullopt;
  }
  // A child killed by a signal has no exit code to give.
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace kestril
