#pragma once
// One running program on the machine: its profile, DOS, BIOS and backend,
// and how it was started (program path and command tail).
//
// The machine runner ("kestril-machine") starts the first program; a
// program starts the next one by replacing itself with it, so the script,
// date and profile carry over. The runner hands them on in the environment
// variables below, which only the machine layer reads.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/backend.h"
#include "platform/machine/bios.h"
#include "platform/machine/dos.h"
#include "platform/machine/profile.h"

namespace kestril {

inline constexpr const char* kEnvProfile = "KESTRIL_PROFILE";      // host folder
inline constexpr const char* kEnvBackend = "KESTRIL_BACKEND";      // "terminal" or "headless"
inline constexpr const char* kEnvScriptFd = "KESTRIL_SCRIPT_FD";   // headless script descriptor
inline constexpr const char* kEnvDate = "KESTRIL_DATE";            // YYYY-MM-DD overriding the profile
inline constexpr const char* kEnvProgram = "KESTRIL_PROGRAM";      // DOS path of the program
inline constexpr const char* kEnvTail = "KESTRIL_TAIL";            // its command tail
inline constexpr const char* kEnvDirectory = "KESTRIL_DIRECTORY";  // current drive and directory, "C:\KESTRIL"
inline constexpr const char* kEnvInterruptFc = "KESTRIL_INT_FC";   // a hooked interrupt FCh's signature, 16 hex digits

class DiskDrives;
class ResidentBus;

enum class BackendKind : std::uint8_t { Terminal, Headless };

struct MachineStart {
  std::string profileFolder;
  BackendKind backend = BackendKind::Terminal;
  int scriptFd = -1;
  std::optional<std::string> date;
  std::string programPath;  // DOS path, upper case
  std::string commandTail;
  std::string directory;  // "C:\KESTRIL"
  // The signature behind interrupt FCh that a program hooking it left
  // for the programs after it.
  std::optional<std::array<std::uint8_t, 8>> interruptFcHook;
};

class Machine {
 public:
  // For a program started by the runner or another program: reads the
  // environment. Without it the program was started outside the machine;
  // it says so on standard error and ends with exit code 1. A program in a
  // terminal gets its backend from `terminal`: the desktop programs pass
  // makeTerminalBackend, text-mode ones makeConsoleBackend.
  static std::unique_ptr<Machine> fromEnvironment(BackendMaker terminal);
  // For tests: a machine on a profile folder, with the backend given.
  static std::unique_ptr<Machine> create(const MachineStart& start, std::unique_ptr<Backend> backend);
  ~Machine();

  MachineProfile& profile();
  Dos& dos();
  Bios& bios();
  Backend& backend();
  // The machine as resident programs (drivers) see it; made when first asked for.
  ResidentBus& residentBus();

  // How this program was started. Dos keeps the date here when the
  // program sets it, so that the programs it starts see that date too.
  MachineStart& start();

  const std::string& programPath() const;
  const std::string& commandTail() const;
  // The command line as the C runtime splits it: argv[0] is the program
  // path, then the words of the tail.
  std::vector<std::string> arguments() const;
  std::optional<std::string> environmentVariable(std::string_view name) const;
  // The 8 bytes at offset 5 of the interrupt FCh handler, when an install
  // starter has hooked it: in this run of programs, or as the profile says.
  std::optional<std::array<std::uint8_t, 8>> interruptFcSignature() const;
  // Hooks interrupt FCh with a handler that holds `signature` at offset 5;
  // it stays for the programs this one starts.
  void hookInterruptFc(const std::array<std::uint8_t, 8>& signature);

  // The floppy drives and disks, as a person at the machine handles them.
  DiskDrives& diskDrives();
  // Puts the disk folder `disk` into floppy drive `drive` ("" empties it).
  // Nothing when it went in; else why not (no such floppy drive, not a
  // disk name), and nothing changed.
  std::optional<std::string> insertDisk(char drive, const std::string& disk);

  // Replaces this program by the one at `dosPath` with `commandTail`. The
  // file there must be one of the machine's programs (machine_files.h).
  // The terminal is given back first; returns only on failure, after
  // "Cannot start PATH: why" on standard error.
  bool startProgram(std::string_view dosPath, std::string_view commandTail);
  // Runs the program at `dosPath` with `commandTail` and waits for it to
  // end: its exit code (127 when it could not be started, as a shell says
  // it), or nothing when it could not be run or did not end by itself. For
  // a program that runs while this one ends, so that this one's exit code
  // is still the one its caller sees.
  std::optional<int> runProgram(std::string_view dosPath, std::string_view commandTail);

  // Ends the program with `exitCode`, giving the terminal back first.
  [[noreturn]] void exit(int exitCode);

 private:
  Machine();
  // The start of the program at `fullDosPath`: this machine's, in the
  // current drive and directory.
  MachineStart startFor(std::string_view fullDosPath, std::string_view commandTail);
  // Before another program runs or this one ends: gives the terminal back,
  // finishes the print jobs and flushes the output.
  void handOver();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestril
