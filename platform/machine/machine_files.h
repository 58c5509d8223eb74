#pragma once
// The machine's own files: the programs and data files the build makes.
// They live in the folder of the running program (the build's bin folder)
// and the profile's program directory links to most of them; the rest are
// only on the distribution disks. Only they start as programs of the
// machine, and only they can be read through a link that leaves a drive:
// any other host file, whatever its name, is no program of the machine.
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace kestril {

struct MachineFile {
  std::string_view name;  // in the programs folder (and the program directory)
  bool isProgram;         // started as a program; else data a program reads
  // Linked into the program directory. The install starter and the
  // stand-in for the desktop's video loader are on the distribution disks
  // only.
  bool inProgramDirectory;
};

// K.PTA, K.EXE, DUEWATCH.EXE and PTVID.EXE; PTVDK.RES, K.HLP and
// KCHECKS.DAT; INSTALL.COM and KVID.EXE.
std::span<const MachineFile> machineFiles();

// The folder of the running program, where the machine's files are.
const std::filesystem::path& programsFolder();

// True when `canonicalPath` is one of the machine's files in the programs
// folder.
bool isMachineFile(const std::filesystem::path& canonicalPath);

// The machine's program that the host file `host` is: that program's file
// in the programs folder, when `host` is the file itself (through a link
// or a hard link) or a byte-for-byte copy of it. Nothing for any other
// file.
std::optional<std::filesystem::path> machineProgramOf(const std::filesystem::path& host);

// Links each machine file the programs folder holds into `programFolder`,
// the host folder of the profile's program directory. A stale link is
// replaced; a real file the user put there stays.
void linkMachineFiles(const std::filesystem::path& programFolder);

}  // namespace kestril
