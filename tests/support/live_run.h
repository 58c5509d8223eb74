#pragma once
// A headless run of the built machine that reads its script from a pipe:
// the test sends lines as it goes and reads each snapshot as it comes,
// while the program keeps running (and keeps its files open) in between.
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kestril::test {

class LiveRun {
 public:
  // Starts "kestril-machine --profile PROFILE --headless - EXTRA..." with
  // "--date" kTestDay unless EXTRA names one.
  explicit LiveRun(const std::filesystem::path& profile, const std::vector<std::string>& extraArguments = {});
  // Kills a run that is still going.
  ~LiveRun();
  LiveRun(const LiveRun&) = delete;
  LiveRun& operator=(const LiveRun&) = delete;

  // Sends script lines, each ending in "\n".
  void send(const std::string& lines);
  // Sends "snap" and returns the snapshot's 25 lines once the program has
  // shown them; empty when the run ended or said nothing for a minute.
  std::vector<std::string> snap();
  // Ends the run with SIGKILL, as a crash would: no exit sequence, the
  // host closes what it held open.
  void kill();
  // Closes the script and waits for the end: the exit code (3 when the
  // script ran out while the program waited), -1 when killed.
  int finish();
  // Everything the run wrote so far.
  const std::string& output() const { return output_; }

 private:
  // Reads more output; false at its end or after a minute of silence.
  bool readMore();
  int wait();

  pid_t pid_ = -1;
  int script_ = -1;  // the writing end of the script pipe
  int screen_ = -1;  // the reading end of the output pipe
  std::string output_;
  std::size_t unread_ = 0;  // where the next snapshot is looked for
};

}  // namespace kestril::test
