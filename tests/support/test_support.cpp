/*
 * Gives tests temporary folders, file helpers and complete runs of the built machine.
 * runHeadless() writes the script beside the profile, builds a shell command, collects what the
 * run prints and has parseBlocks() cut the snapshots and looks out of it. OwnBuild fills a folder
 * that can be passed to runHeadless() as the build folder.
 */
#include "tests/support/test_support.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace kestril::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device random;
  for (;;) {
    path_ = fs::temp_directory_path() / ("kestril-test-" + std::to_string(random()));
    // create_directory() returns false for a folder that already exists, so a name already taken
    // leads to a new number, not a shared folder.
    if (fs::create_directory(path_)) break;
  }
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the test program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

bool RunResult::scriptEnded() const { return output.find("=== script ended ===") != std::string::npos; }

std::string RunResult::lastScreen() const {
  std::string joined;
  if (screens.empty()) return "(no snapshot)";
  for (const auto& line : screens.back()) joined += line + "\n";
  return joined;
}

fs::path binDir() { return fs::path(KESTRIL_BIN_DIR); }

// A file that cannot be opened reads as an empty string, so callers cannot tell it from an empty
// file.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << content;
}

// The blocks of lines between `opening` ("=== screen ===") and "=== end ===".
static std::vector<std::vector<std::string>> parseBlocks(const std::string& output, const std::string& opening) {
  std::vector<std::vector<std::string>> blocks;
  std::istringstream lines(output);
  std::string line;
  std::vector<std::string>* current = nullptr;
  while (std::getline(lines, line)) {
    if (line == opening) {
      blocks.emplace_back();
      // The pointer into `blocks` stays good because the vector grows only here, where it is set
      // anew. A block still open when the output ends keeps the lines it got.
      current = &blocks.back();
    } else if (line == "=== end ===") {
      current = nullptr;
    } else if (current) {
      current->push_back(line);
    }
  }
  return blocks;
}

RunResult runHeadless(const fs::path& profile, const std::string& script,
                      const std::vector<std::string>& extraArguments, const fs::path& buildFolder,
                      int timeLimitSeconds) {
  // timeout(1) stops the run's whole process group and then answers 124.
  constexpr int kTimedOut = 124;
  const fs::path scriptFile = profile.parent_path() / (profile.filename().string() + ".script");
  writeFile(scriptFile, script);
  std::string command = "'" + (buildFolder / "kestril-machine").string() + "' --profile '" + profile.string() +
                        "' --headless '" + scriptFile.string() + "'";
  if (timeLimitSeconds > 0) command = "timeout -k 5 " + std::to_string(timeLimitSeconds) + " " + command;
  const bool datesItself = std::find(extraArguments.begin(), extraArguments.end(), "--date") != extraArguments.end();
  if (!datesItself) command += std::string(" --date ") + kTestDay;
  for (const auto& argument : extraArguments) command += " '" + argument + "'";
  // popen() passes on standard output alone, so error text is merged into it to reach
  // result.output.
  command += " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::array<char, 4096> buffer{};
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Without a time limit, an exit code of 124 is the run's own and no timeout.
  result.timedOut = timeLimitSeconds > 0 && result.exitCode == kTimedOut;
  result.screens = parseBlocks(result.output, "=== screen ===");
  result.looks = parseBlocks(result.output, "=== look ===");
  fs::remove(scriptFile);
  return result;
}

OwnBuild::OwnBuild(fs::path folder, const std::vector<std::string>& fromTheBuild) : folder_(std::move(folder)) {
  fs::create_directories(folder_);
  std::vector<std::string> names = fromTheBuild;
  names.push_back("kestril-machine");
  for (const std::string& name : names) {
    std::error_code failure;
    fs::create_hard_link(binDir() / name, folder_ / name, failure);
    // copy_file() throws when the target exists, so a name listed twice, or the runner's own name
    // in `fromTheBuild`, ends in an exception.
    if (failure) fs::copy_file(binDir() / name, folder_ / name);
  }
}

// `name` must not be one of the files taken from the build: writeFile() overwrites in place, and
// through a hard link that would change the real build's file too.
void OwnBuild::addStandIn(const std::string& name, const std::string& script) const {
  writeFile(folder_ / name, script);
  fs::permissions(folder_ / name, fs::perms::owner_all);
}

void setMachineKey(std::string& ini, const std::string& key, const std::string& value) {
  // The leading newline ties the match to the start of a line, so "date" does not match inside
  // "update = 1"; it also means the key cannot stand on the very first line. In "[m]\ndate = a\n"
  // the match is at 3, `at` is 4, and the 8 characters up to the next newline are replaced.
  const auto at = ini.find("\n" + key + " = ") + 1;
  ini.replace(at, ini.find('\n', at) - at, key + " = " + value);
}

bool screenContains(const std::vector<std::string>& screen, const std::string& text) {
  for (const auto& line : screen)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace kestril::test
