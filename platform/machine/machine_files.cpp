/*
 * Decides which host files count as the machine's own, working from one fixed table of names and
 * the folder of the running executable. One check goes by location and name, another also accepts
 * copies by content, and linkMachineFiles makes the table's files reachable from a program
 * directory.
 */
#include "platform/machine/machine_files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "platform/machine/dos_paths.h"

namespace kestril {

namespace fs = std::filesystem;

namespace {

constexpr MachineFile kMachineFiles[] = {
    {"K.PTA", true, true},        {"K.EXE", true, true},        {"DUEWATCH.EXE", true, true},
    {"PTVID.EXE", true, true},    {"PTVDK.RES", false, true},   {"K.HLP", false, true},
    {"KCHECKS.DAT", false, true}, {"INSTALL.COM", true, false}, {"KVID.EXE", true, false},
};

// Sizes are compared first, so files of different length are never opened. Any error counts as
// "not the same".
bool sameBytes(const fs::path& one, const fs::path& other) {
  std::error_code failure;
  const auto size = fs::file_size(one, failure);
  if (failure || size != fs::file_size(other, failure) || failure) return false;
  std::ifstream a(one, std::ios::binary), b(other, std::ios::binary);
  std::array<char, 65536> left{}, right{};
  // A file of 70000 bytes takes two rounds, 65536 and then 4464; the short read sets eof and ends
  // the loop.
  while (a && b) {
    a.read(left.data(), left.size());
    b.read(right.data(), right.size());
    if (a.gcount() != b.gcount() || !std::equal(left.begin(), left.begin() + a.gcount(), right.begin())) return false;
  }
  // Only reaching the end of both files counts as equal; a file that did not open or failed midway
  // has no eof set.
  return a.eof() && b.eof();
}

}  // namespace

std::span<const MachineFile> machineFiles() { return kMachineFiles; }

// Worked out once, on the first call, and kept for the life of the process.
const fs::path& programsFolder() {
  static const fs::path folder = [] {
    std::error_code failure;
    return fs::canonical("/proc/self/exe", failure).parent_path();
  }();
  return folder;
}

// The folder is compared as a path, without resolving links, so the caller must pass a canonical
// path. Data files pass as well as programs.
bool isMachineFile(const fs::path& canonicalPath) {
  std::error_code failure;
  if (canonicalPath.parent_path() != programsFolder() || !fs::is_regular_file(canonicalPath, failure)) return false;
  const std::string name = canonicalPath.filename().string();
  return std::any_of(std::begin(kMachineFiles), std::end(kMachineFiles),
                     [&](const MachineFile& file) { return file.name == name; });
}

std::optional<fs::path> machineProgramOf(const fs::path& host) {
  std::error_code failure;
  if (!fs::is_regular_file(host, failure)) return std::nullopt;
  for (const MachineFile& file : kMachineFiles) {
    const fs::path program = programsFolder() / file.name;
    if (!file.isProgram || !fs::is_regular_file(program, failure)) continue;
    // The identity test comes first because it spares reading both files. The result is the path
    // in the programs folder, not `host`.
    if (fs::equivalent(host, program, failure) || sameBytes(host, program)) return program;
  }
  return std::nullopt;
}

void linkMachineFiles(const fs::path& programFolder) {
  for (const MachineFile& file : kMachineFiles) {
    if (!file.inProgramDirectory) continue;
    const std::string name(file.name);
    const fs::path built = programsFolder() / name;
    std::error_code failure;
    if (!fs::exists(built, failure)) continue;
    fs::path link = programFolder / name;
    if (auto present = dospath::findChild(programFolder, name)) {
      // Only links are ever replaced; one that already points at the built file is left alone.
      if (!present->is_symlink(failure)) continue;
      if (fs::read_symlink(*present, failure) == built) continue;
      fs::remove(*present, failure);
      // The new link takes the path of the entry found, so it replaces that entry under the same
      // spelling.
      link = present->path();
    }
    fs::create_symlink(built, link, failure);
    // A failure is reported and the remaining files are still linked.
    if (failure) std::fprintf(stderr, "kestril-machine: cannot link %s: %s\n", name.c_str(), failure.message().c_str());
  }
}

}  // namespace kestril
