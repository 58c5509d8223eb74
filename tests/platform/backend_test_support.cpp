/*
 * Feeds a script to a reader through a pipe, and runs code in a forked child whose two output
 * streams go to files. The pipe's writing end is closed as soon as it is filled, so a reader meets
 * the end after the last byte. The parent waits for the child before it reads the files, which lie
 * in a temporary folder that lives until the result is built.
 */
#include "tests/platform/backend_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/test_support.h"

namespace kestril::test {

ScriptPipe::ScriptPipe(const std::string& script) {
  if (pipe(fds_) != 0) throw std::runtime_error("cannot make a pipe");
  // Nobody reads yet, so the script must fit into the pipe's own buffer.
  if (write(fds_[1], script.data(), script.size()) != static_cast<ssize_t>(script.size()))
    throw std::runtime_error("cannot fill the pipe");
  close(fds_[1]);
  fds_[1] = -1;
}

ScriptPipe::~ScriptPipe() { close(fds_[0]); }

std::string ScriptPipe::unread() {
  std::string rest;
  char buffer[256];
  ssize_t n;
  while ((n = read(fds_[0], buffer, sizeof buffer)) > 0) rest.append(buffer, static_cast<std::size_t>(n));
  return rest;
}

ChildResult runInChild(const std::function<void()>& body) {
  TempFolder folder;
  const std::string outputPath = (folder.path() / "stdout").string();
  const std::string errorsPath = (folder.path() / "stderr").string();
  // Text still buffered at the fork would be copied into the child and written a second time.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    body();
    std::fflush(stdout);
    // Leaves without destructors or exit handlers, so the folder stays for the parent to read and
    // remove.
    std::_Exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(outputPath), readFile(errorsPath)};
}

}  // namespace kestril::test
