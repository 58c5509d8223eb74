// Printer ports that print into a host file or into a host command.
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/machine/printer_output.h"

extern char** environ;

namespace kestril {

namespace {

constexpr std::size_t kBufferSize = 4096;
// A command that takes nothing for this long is a printer that timed out.
constexpr int kSendTimeoutSeconds = 10;

// Bytes are collected and handed on a buffer at a time.
class BufferedPrinter : public PrinterOutput {
 public:
  bool put(std::uint8_t byte) override {
    if (failed_) return false;
    buffer_.push_back(static_cast<char>(byte));
    if (buffer_.size() >= kBufferSize) failed_ = !flush();
    return !failed_;
  }

 protected:
  // Hands the buffer on; false when the printer took not all of it.
  bool flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t count = send(buffer_.data() + done, buffer_.size() - done);
      if (count <= 0) return false;
      done += static_cast<std::size_t>(count);
    }
    buffer_.clear();
    return true;
  }
  bool flushed() { return !failed_ && flush(); }

 private:
  virtual ssize_t send(const char* data, std::size_t size) = 0;

  std::string buffer_;
  bool failed_ = false;
};

class FilePrinter final : public BufferedPrinter {
 public:
  explicit FilePrinter(int fd) : fd_(fd) {}
  ~FilePrinter() override { ::close(fd_); }
  bool finish() override { return flushed(); }

 private:
  ssize_t send(const char* data, std::size_t size) override { return ::write(fd_, data, size); }
  int fd_;
};

class CommandPrinter final : public BufferedPrinter {
 public:
  CommandPrinter(int socket, pid_t child) : socket_(socket), child_(child) {}
  ~CommandPrinter() override { (void)finish(); }

  // The command gets the end of its input and is waited for; it printed
  // when it ended by itself with exit code 0.
  bool finish() override {
    if (child_ < 0) return finished_;
    const bool sent = flushed();
    ::shutdown(socket_, SHUT_WR);
    ::close(socket_);
    int status = 0;
    const bool waited = ::waitpid(child_, &status, 0) == child_;
    child_ = -1;
    finished_ = sent && waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return finished_;
  }

 private:
  // A command that ended early closes its input: the send fails instead
  // of raising SIGPIPE in the program.
  ssize_t send(const char* data, std::size_t size) override { return ::send(socket_, data, size, MSG_NOSIGNAL); }

  int socket_;
  pid_t child_;
  bool finished_ = false;
};

// The child's input is `input`, its output and errors go to `log`, and it
// runs in `folder` with the signals a shell starts with.
pid_t startCommand(const std::string& command, const std::filesystem::path& folder, const std::filesystem::path& log,
                   int input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  std::string shell = "/bin/sh", option = "-c", line = command;
  char* argv[] = {shell.data(), option.data(), line.data(), nullptr};
  pid_t child = -1;
  const int failed = ::posix_spawn(&child, shell.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : child;
}

}  // namespace

std::unique_ptr<PrinterOutput> openFilePrinter(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  return std::make_unique<FilePrinter>(fd);
}

std::unique_ptr<PrinterOutput> openCommandPrinter(const std::string& command, const std::filesystem::path& folder,
                                                  const std::filesystem::path& log) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  ::shutdown(ends[1], SHUT_WR);  // the command only reads
  const timeval timeout{kSendTimeoutSeconds, 0};
  ::setsockopt(ends[0], SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  const pid_t child = startCommand(command, folder, log, ends[1]);
  ::close(ends[1]);
  if (child < 0) {
    ::close(ends[0]);
    return nullptr;
  }
  return std::make_unique<CommandPrinter>(ends[0], child);
}

}  // namespace kestril
