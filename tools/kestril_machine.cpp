// The machine runner: opens (or makes) a machine profile, links the
// machine's programs into its program directory and starts the first
// program on it, by default the launcher C:\KESTRIL\K.EXE.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/machine/dos_paths.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_files.h"
#include "platform/machine/profile_fields.h"
#include "platform/machine/program_start.h"

namespace fs = std::filesystem;
using namespace kestril;

namespace {

constexpr const char* kUsage =
    "usage: kestril-machine [--profile DIR] [--headless SCRIPT] [--date YYYY-MM-DD]\n"
    "                       [--run \"C:\\PATH\\PROGRAM.EXE ARGS\"] [--cd \"C:\\DIR\"] [--disk D:NAME]... [-- ARGS]\n"
    "  SCRIPT is a file, or - for standard input.\n";

// What the command line asked for. An empty run or directory means it was not given, and main then
// falls back on the profile's program directory.
struct Options {
  fs::path profile;
  std::string script;  // "" = the terminal
  std::optional<std::string> date;
  std::string run;  // "C:\PATH\PROGRAM.EXE ARGS"
  std::string directory;
  std::vector<std::pair<char, std::string>> disks;  // floppy drive, disk folder name
  std::vector<std::string> arguments;
};

// Exit code 2 marks a command line that cannot be used, here and in badOption; fail exits with 1
// for the rest.
[[noreturn]] void usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "kestril-machine: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  std::exit(2);
}

// An option whose value names nothing usable: a script, a directory or a
// program.
[[noreturn]] void badOption(const std::string& message) {
  std::fprintf(stderr, "kestril-machine: %s\n", message.c_str());
  std::exit(2);
}

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "kestril-machine: %s\n", message.c_str());
  std::exit(1);
}

fs::path defaultProfileFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "kestril" / "machine";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / "kestril" / "machine";
}

// Walks the arguments in pairs of option and value, and exits through usage on the first one it
// cannot take. A repeated option overrides the earlier value, except --disk, which adds up.
Options parseOptions(int argc, char** argv) {
  Options options;
  options.profile = defaultProfileFolder();
  const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> valued = {
      {"--profile", [&](const std::string& v) { options.profile = v; }},
      {"--headless", [&](const std::string& v) { options.script = v; }},
      {"--date",
       [&](const std::string& v) {
         if (!profileini::isValidDosDateText(v))
           usage("--date wants a day from 1980-01-01 to 2099-12-31 as YYYY-MM-DD");
         options.date = v;
       }},
      {"--run", [&](const std::string& v) { options.run = v; }},
      {"--cd", [&](const std::string& v) { options.directory = v; }},
      {"--disk",
       [&](const std::string& v) {
         // The shortest value is a letter, a colon and one character. "A:BACKUP" becomes drive 'A'
         // and disk "BACKUP"; whether the drive can take it is left to insertDiskInto.
         if (v.size() < 3 || v[1] != ':') usage("--disk wants a floppy drive and a disk as D:NAME");
         options.disks.emplace_back(v[0], v.substr(2));
       }},
  };
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--") {
      // Everything after "--" goes to the program, even what looks like an option of the runner.
      options.arguments.assign(argv + i + 1, argv + argc);
      break;
    }
    auto known = std::find_if(valued.begin(), valued.end(), [&](const auto& entry) { return entry.first == option; });
    if (known == valued.end()) usage("unknown option " + option);
    if (i + 1 >= argc) usage(option + " needs a value");
    known->second(argv[++i]);
  }
  return options;
}

dospath::DosPath absolutePath(const std::string& text) {
  auto path = dospath::parse(text, 'C', [](char) { return std::string(); });
  if (!path.ok()) badOption("not a DOS path: " + text);
  return path.value;
}

// Makes the directories of `directory` that are missing, with DOS names.
fs::path makeDirectory(const MachineProfile& profile, const dospath::DosPath& directory) {
  const fs::path root = profile.driveFolder(directory.drive);
  if (root.empty()) fail("no drive with a disk for " + directory.text());
  std::vector<std::string> elements;
  // Stands for the root itself, the result when the directory has no elements.
  dospath::HostEntry entry{root, true, true, false};
  for (const auto& element : directory.elements) {
    elements.push_back(element);
    // Looks up a path one element longer each turn, so the parent exists by the time a directory
    // is made: for C:\KESTRIL\DATA first KESTRIL, then KESTRIL\DATA.
    auto found = dospath::lookup(root, elements);
    if (!found.ok()) fail("cannot reach " + directory.text());
    entry = found.value;
    std::error_code failure;
    if (!entry.exists && !fs::create_directory(entry.path, failure)) fail("cannot make " + directory.text());
  }
  return entry.path;
}

std::string upperCase(std::string text) {
  // The cast matters because std::toupper is undefined for negative values, which a plain char may
  // hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

int openScript(const std::string& script) {
  if (script == "-") return STDIN_FILENO;
  const int fd = ::open(script.c_str(), O_RDONLY);
  if (fd < 0) badOption("cannot open the script " + script + ": " + std::strerror(errno));
  struct stat info {};
  // Opening a folder for reading can succeed, so the descriptor is examined as well.
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) badOption("the script " + script + " is a folder, not a file");
  return fd;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parseOptions(argc, argv);
  std::string error;
  auto profile = loadProfile(options.profile, error);
  if (!profile) fail(error);
  // Disks go in before any path is resolved, since makeDirectory fails on a drive that has none.
  for (const auto& [drive, disk] : options.disks)
    if (auto refused = insertDiskInto(*profile, drive, disk))
      badOption("--disk " + std::string(1, drive) + ":" + disk + ": " + *refused);
  linkMachineFiles(makeDirectory(*profile, absolutePath(profile->programDirectory)));

  const std::string run = options.run.empty() ? profile->programDirectory + "\\K.EXE" : options.run;
  const auto blank = run.find(' ');
  MachineStart start;
  start.profileFolder = profile->folder.string();
  // Cut at the first blank: "C:\APPS\T.EXE /S" gives the program and the tail " /S", which keeps
  // its blank. Without a blank, substr takes the whole text.
  const std::string typed = run.substr(0, blank);
  // A program typed without drive or directory is looked for in the
  // current directory, and sees its name as typed (as DOS 2 gave it).
  const bool bareName = typed.find_first_of("\\:") == std::string::npos;
  const std::string programDirectory = options.directory.empty() ? profile->programDirectory : options.directory;
  // With --run setup.exe and --cd C:\APPS, the program is looked for in C:\APPS, while programPath
  // becomes just "SETUP.EXE".
  const dospath::DosPath program = absolutePath(bareName ? programDirectory + "\\" + typed : typed);
  if (program.elements.empty()) usage("--run wants a program path");
  start.programPath = bareName ? upperCase(typed) : program.text();
  if (blank != std::string::npos) start.commandTail = run.substr(blank);
  // Each argument brings its own leading blank, so " /S" followed by A and B becomes " /S A B".
  for (const auto& argument : options.arguments) start.commandTail += " " + argument;
  dospath::DosPath directory = program;
  directory.elements.pop_back();
  // Replaces the program's own directory, drive included.
  if (!options.directory.empty()) directory = absolutePath(options.directory);
  // The starting directory must already exist; unlike the program directory, it is not made here.
  auto here = dospath::lookup(profile->driveFolder(directory.drive), directory.elements);
  if (!here.ok() || !here.value.isDirectory) badOption("no such directory: " + directory.text());
  start.directory = directory.text();
  start.date = options.date;
  if (!options.script.empty()) {
    start.backend = BackendKind::Headless;
    start.scriptFd = openScript(options.script);
  }
  // Any return from here ends in an error exit. For a bare name the full path is passed
  // separately, because start.programPath holds only the name.
  const StartFailure failure = startMachineProgram(*profile, start, error, bareName ? program.text() : std::string());
  if (failure == StartFailure::NotAProgram) badOption(error);
  fail(error);
}
