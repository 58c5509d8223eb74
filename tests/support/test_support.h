#pragma once
// Shared helpers for tests: temporary folders and headless runs of the
// built programs.
#include <filesystem>
#include <string>
#include <vector>

namespace kestril::test {

// A fresh folder, removed again when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int exitCode = -1;
  std::string output;                             // standard output: snapshots and console text
  std::vector<std::vector<std::string>> screens;  // each snapshot's 25 lines
  std::vector<std::vector<std::string>> looks;    // each look's 25 lines of attribute letters
  bool timedOut = false;                          // stopped at the run's time limit
  bool scriptEnded() const;
  // The last snapshot's lines joined with "\n", for failure messages.
  std::string lastScreen() const;
};

// The machine's date in runs that name none: no test depends on the host's clock.
inline constexpr const char* kTestDay = "2026-12-22";

std::filesystem::path binDir();

// Runs "kestril-machine --profile PROFILE --headless SCRIPT EXTRA..." with
// `script` as the script file; "--date" is kTestDay unless EXTRA names one.
// The runner is the one in `buildFolder`, whose programs it starts. With a
// time limit (seconds, 0 for none) a run still going then is stopped, its
// programs with it, and counts as timed out.
RunResult runHeadless(const std::filesystem::path& profile, const std::string& script,
                      const std::vector<std::string>& extraArguments = {},
                      const std::filesystem::path& buildFolder = binDir(), int timeLimitSeconds = 0);

// A build folder of the test's own: the machine runner and the files of
// the real build named, hard-linked (copied where the file system cannot
// link), beside stand-ins that the test writes under names of the
// machine's files. A runner started from there takes its programs, and
// the stand-ins for them, from there.
class OwnBuild {
 public:
  OwnBuild(std::filesystem::path folder, const std::vector<std::string>& fromTheBuild);
  // An executable host script in place of the machine file `name`.
  void addStandIn(const std::string& name, const std::string& script) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};
std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

// Gives the machine.ini line "key = ..." in `ini` the value `value`; the
// key must be there.
void setMachineKey(std::string& ini, const std::string& key, const std::string& value);

// True when some line of `screen` contains `text`.
bool screenContains(const std::vector<std::string>& screen, const std::string& text);

}  // namespace kestril::test
