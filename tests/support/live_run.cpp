/*
 * Runs a forked child over two pipes: send() writes script lines to its standard input, and
 * readMore() gathers its output in one buffer that snap() searches for framed screens. unread_
 * marks how much of that buffer snap() has used up, so snapshots come back in order. A run ends
 * through finish(), which closes the script and drains the output, or through kill(), which the
 * destructor falls back on; both reap the child with wait().
 */
#include "tests/support/live_run.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/test_support.h"

namespace kestril::test {

namespace {

// Limits each single wait for output, not a whole snapshot: a run that keeps printing starts the
// minute anew with every read.
constexpr int kSilenceMs = 60'000;
constexpr std::string_view kScreenStart = "=== screen ===\n", kScreenEnd = "=== end ===\n";

}  // namespace

LiveRun::LiveRun(const std::filesystem::path& profile, const std::vector<std::string>& extraArguments) {
  std::vector<std::string> arguments = {(binDir() / "kestril-machine").string(), "--profile", profile.string(),
                                        "--headless", "-"};
  if (std::find(extraArguments.begin(), extraArguments.end(), "--date") == extraArguments.end())
    arguments.insert(arguments.end(), {"--date", kTestDay});
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  // A run that ends early must not take the test down with a broken pipe.
  ::signal(SIGPIPE, SIG_IGN);
  int toChild[2], fromChild[2];
  // dup2() clears the close-on-exec flag on its copies, so the child keeps just its three standard
  // streams. If it also held the writing end of its script pipe, closing the script here would
  // never show it the end of its input.
  if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot make the pipes of a live run");
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("cannot start a live run");
  if (pid_ == 0) {
    ::dup2(toChild[0], STDIN_FILENO);
    ::dup2(fromChild[1], STDOUT_FILENO);
    ::dup2(fromChild[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  script_ = toChild[1];
  screen_ = fromChild[0];
}

LiveRun::~LiveRun() {
  if (pid_ > 0) kill();
  if (screen_ >= 0) ::close(screen_);
}

void LiveRun::send(const std::string& lines) {
  // A pipe may take part of the bytes, hence the loop. It gives up on an error such as a child
  // already gone, and does nothing once script_ is -1.
  for (std::size_t done = 0; script_ >= 0 && done < lines.size();) {
    const ssize_t count = ::write(script_, lines.data() + done, lines.size() - done);
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
}

bool LiveRun::readMore() {
  pollfd ready{screen_, POLLIN, 0};
  if (::poll(&ready, 1, kSilenceMs) <= 0) return false;
  std::array<char, 4096> buffer{};
  const ssize_t count = ::read(screen_, buffer.data(), buffer.size());
  if (count <= 0) return false;
  output_.append(buffer.data(), static_cast<std::size_t>(count));
  return true;
}

std::vector<std::string> LiveRun::snap() {
  send("snap\n");
  for (;;) {
    const std::size_t start = output_.find(kScreenStart, unread_);
    // A frame that has only half arrived leaves `end` at npos, and more output is read before the
    // search starts again from unread_.
    const std::size_t end = start == std::string::npos ? start : output_.find(kScreenEnd, start);
    if (end != std::string::npos) {
      std::vector<std::string> lines;
      std::istringstream text(output_.substr(start + kScreenStart.size(), end - start - kScreenStart.size()));
      for (std::string line; std::getline(text, line);) lines.push_back(line);
      // With unread_ at 0 and one screen holding "A\n", start is 0, the text begins at 15, end is
      // 17 and unread_ becomes 29.
      unread_ = end + kScreenEnd.size();
      return lines;
    }
    if (!readMore()) return {};
  }
}

int LiveRun::wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  if (::waitpid(pid_, &status, 0) != pid_) status = -1;
  // Forgetting the pid makes a later kill() or wait() return at once, so a number the host has
  // since given to another process is not signalled.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void LiveRun::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  (void)wait();
  if (script_ >= 0) ::close(script_);
  script_ = -1;
}

int LiveRun::finish() {
  if (script_ >= 0) ::close(script_);
  script_ = -1;
  // The output is drained before waiting, because a child blocked on a full pipe could not exit.
  while (readMore()) {}
  return wait();
}

}  // namespace kestril::test
